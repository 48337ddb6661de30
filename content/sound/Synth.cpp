/*
 * Makes tones, filtered noise and voice-like calls out of a few numbers and curves. Each public
 * function describes its settings in a string and returns a `Sound` holding that string and a
 * function that makes the samples. That function sets up its own oscillators, filters and jitter,
 * so no state passes from one sound to another. `generate` asks for the samples in order of time,
 * which the running phase and the filters depend on, and then finishes the ends and the peak.
 */
#include "sound/Synth.h"

#include "sound/engine/Describe.h"
#include "sound/engine/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace content {

namespace {

constexpr double attackSeconds = 0.002;
constexpr double releaseSeconds = 0.008;
constexpr double highestPartialHertz = 9000;

struct Moment {
    double time;     // seconds
    double progress; // 0 to 1
};

// A curve of n values has n - 1 equal stretches: with {0, 10, 20} and a progress of 0.75 the
// position is 1.5, which gives 15. The `std::min` keeps the neighbour in range at the last value
// and makes a single value constant. The curve must have at least one value.
double valueAt(const Curve& curve, Moment moment)
{
    const double position = moment.progress * (curve.size() - 1);
    const size_t index = position;
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - index);
}

// The depth is a share of the pitch: 400 Hz with a depth of 0.05 swings between 380 and 420 Hz.
double pitchAt(const Curve& pitch, Wobble vibrato, Moment moment)
{
    return valueAt(pitch, moment) * (1 + vibrato.depth * std::sin(fullTurn * vibrato.hertz * moment.time));
}

// Flutter only lowers the level: it starts at full and dips to 1 - depth in the middle of each
// cycle, so a depth of 1 reaches silence. A decay of 0 is tested for because it would otherwise be
// divided by.
double levelAt(const Curve& level, Wobble flutter, double decay, Moment moment)
{
    const double fluttering = 1 - flutter.depth * (0.5 - 0.5 * std::cos(fullTurn * flutter.hertz * moment.time));
    return valueAt(level, moment) * fluttering * (decay > 0 ? std::exp(-moment.time / decay) : 1);
}

template<typename Generator>
Samples generate(double seconds, Generator generator)
{
    Samples samples(sampleCount(seconds));
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / sampleRate;
        samples[index] = generator(Moment{time, time / seconds});
    }
    // The fades keep the ends from clicking. Scaling comes last, so a level curve gives a sound
    // its shape and not its loudness: a tone with a level of {0.5} comes out like one with {1}.
    fadeIn(samples, attackSeconds);
    fadeOut(samples, releaseSeconds);
    scaleToFullPeak(samples);
    return samples;
}

class Oscillator {
public:
    double next(double hertz, const std::vector<double>& harmonics)
    {
        // The phase is added up sample by sample, because working it out from the time and the
        // current pitch would make the wave jump whenever the pitch moves.
        m_phase += fullTurn * hertz / sampleRate;
        double sum = 0;
        for (size_t number = 1; number <= harmonics.size(); ++number) {
            // Partials fade as they near the limit, since one that stopped at once would tick.
            const double room = std::min(1.0, 4 * (1 - number * hertz / highestPartialHertz));
            // `room` is 1 up to 6750 Hz, 0.5 at 7875 Hz and 0 at the limit. Later partials are
            // higher still, so the loop can end here.
            if (room <= 0)
                break;
            sum += room * harmonics[number - 1] * std::sin(number * m_phase);
        }
        return sum;
    }

private:
    double m_phase = 0;
};

constexpr size_t formantCount = 3;

std::array<double, formantCount> formantsOf(char vowel)
{
    switch (vowel) {
    case 'a':
        return {760, 1220, 2550};
    case 'e':
        return {560, 1800, 2500};
    case 'i':
        return {300, 2250, 3000};
    case 'o':
        return {500, 860, 2450};
    case 'u':
        return {320, 760, 2300};
    case 'm':
        return {230, 420, 2000};
    default:
        throw std::runtime_error(std::string("no such vowel: ") + vowel);
    }
}

// Three band filters side by side colour one source, each following its own resonance through the
// vowels. With "oa" and a throat of 1, the lowest glides from 500 to 760 Hz over the whole sound.
// There must be at least one vowel, or the curves are empty.
class Mouth {
public:
    Mouth(const std::string& vowels, double throat)
    {
        for (char vowel : vowels) {
            for (size_t index = 0; index < formantCount; ++index)
                m_formants[index].hertz.push_back(formantsOf(vowel)[index] * throat);
        }
    }

    double shape(double source, Moment moment)
    {
        double sum = 0;
        for (auto& formant : m_formants) {
            formant.filter.tuneTo(valueAt(formant.hertz, moment));
            sum += formant.weight * formant.filter.process(source).band;
        }
        return sum;
    }

private:
    // The filters are made with 0 Hz because `shape` tunes them before each sample.
    struct Formant {
        Filter filter;
        double weight;
        Curve hertz;
    };

    // Neighbours have opposite signs, or they would cancel each other between their peaks.
    std::array<Formant, formantCount> m_formants{{{Filter(0, 5), 1}, {Filter(0, 8), -0.9}, {Filter(0, 10), 0.45}}};
};

std::vector<double> vocalFoldHarmonics()
{
    std::vector<double> harmonics(48);
    for (size_t index = 0; index < harmonics.size(); ++index)
        harmonics[index] = 1.0 / (index + 1);
    return harmonics;
}

std::string describe(Wobble wobble)
{
    // Unqualified, the name would find only this overload, which hides the one in `content`.
    return content::describe("wobble", wobble.hertz, wobble.depth);
}

}

Sound tone(Tone tone)
{
    // Every setting belongs in the description: `SoundTable` tells sounds apart by it, so two
    // tones that differ in an omitted setting would pass for one.
    const auto description = describe("tone", tone.seconds, tone.pitch, tone.level, tone.decay, tone.harmonics,
        describe(tone.vibrato), describe(tone.flutter));
    return Sound(description, [tone] {
        Oscillator oscillator;
        return generate(tone.seconds, [&](Moment moment) {
            return oscillator.next(pitchAt(tone.pitch, tone.vibrato, moment), tone.harmonics)
                * levelAt(tone.level, tone.flutter, tone.decay, moment);
        });
    });
}

Sound noise(Noise noise)
{
    const auto description = describe(
        "noise", noise.seconds, noise.centre, noise.sharpness, noise.level, noise.decay, describe(noise.flutter));
    return Sound(description, [noise, description] {
        // The jitter is set up from the description, not from a clock, so equal settings start it
        // alike.
        Jitter jitter(description);
        Filter band(0, noise.sharpness);
        Filter softening(0);
        return generate(noise.seconds, [&](Moment moment) {
            const double centre = valueAt(noise.centre, moment);
            band.tuneTo(centre);
            // Takes off the hiss that the band filter lets through far above its centre: a centre
            // of 1700 Hz is cut at 5100 Hz, and from 3000 Hz up the cap applies.
            softening.tuneTo(std::min(3 * centre, highestPartialHertz));
            return softening.process(band.process(jitter.next()).band).low
                * levelAt(noise.level, noise.flutter, noise.decay, moment);
        });
    });
}

Sound call(Call call)
{
    const auto description = describe("call", call.seconds, call.pitch, call.vowels, call.throat, call.level,
        describe(call.vibrato), describe(call.flutter), call.roughness, call.breath);
    return Sound(description, [call, description] {
        constexpr double unsteadinessHertz = 90;
        // Even a sung note wavers a little; without that it sounds like a buzzer.
        const double unsteadiness = 0.15 + 3 * call.roughness;
        const auto harmonics = vocalFoldHarmonics();
        Jitter jitter(description);
        Filter waver(unsteadinessHertz);
        Oscillator folds;
        Mouth mouth(call.vowels, call.throat);
        return generate(call.seconds, [&](Moment moment) {
            // Slow noise bends the pitch, scaled by 0.15 for a sung call and by 3.15 for a
            // roughness of 1.
            const double drift = 1 + unsteadiness * waver.process(jitter.next()).low;
            const double voiced = folds.next(pitchAt(call.pitch, call.vibrato, moment) * drift, harmonics);
            // Breath joins the voice before the mouth, so it takes on the vowels too. It draws
            // from the same jitter as the drift, so changing the order of the draws changes the
            // sound.
            return mouth.shape(voiced + 4 * call.breath * jitter.next(), moment)
                * levelAt(call.level, call.flutter, 0, moment);
        });
    });
}

}
