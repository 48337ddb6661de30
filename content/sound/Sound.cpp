/*
 * Builds sounds out of other sounds by wrapping their render functions, so that rendering the
 * outermost one runs the whole chain beneath it, anew each time. The description grows along with
 * the chain, so that each step and its numbers become part of the key. Changes to a single sound
 * go through `processed`, while `mix`, `sequence` and `scatter` render their parts themselves.
 */
#include "sound/Sound.h"

#include "sound/engine/Describe.h"
#include "sound/engine/Signal.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Each part is closed by a semicolon, to mark where the next one starts.
std::string describeAll(const std::vector<Sound>& parts)
{
    std::string text;
    for (const auto& part : parts)
        text += part.description() + ';';
    return text;
}

}

Sound::Sound(std::string description, std::function<Samples()> render)
    : m_description(std::move(description))
    , m_render(std::move(render))
{
}

Sound Sound::processed(const std::string& step, std::function<void(Samples&)> process) const
{
    // Captures a copy of the render function and not `this`, so the result may outlive the sound
    // it was made from.
    return Sound(m_description + '.' + step, [render = m_render, process = std::move(process)] {
        Samples samples = render();
        process(samples);
        return samples;
    });
}

Sound Sound::after(double seconds) const
{
    return processed(describe("after", seconds),
        [=](Samples& samples) { samples.insert(samples.begin(), sampleCount(seconds), 0.0f); });
}

Sound Sound::gain(double factor) const
{
    return processed(describe("gain", factor), [=](Samples& samples) { amplify(samples, factor); });
}

// A ratio of 2 resamples by 0.5, for half the length and an octave up.
Sound Sound::pitched(double ratio) const
{
    return processed(describe("pitched", ratio), [=](Samples& samples) { samples = resampled(samples, 1 / ratio); });
}

Sound Sound::within(double seconds) const
{
    return processed(describe("within", seconds), [=](Samples& samples) {
        constexpr double fadingShare = 0.3;
        // A sound that is short enough is left as it is, without a fade.
        if (samples.size() <= sampleCount(seconds))
            return;
        // Cut first, so that the fade lies at the new end; for 2 seconds it takes 0.6.
        samples.resize(sampleCount(seconds));
        fadeOut(samples, seconds * fadingShare);
    });
}

Sound Sound::repeated(int times, double interval) const
{
    return processed(describe("repeated", times, interval), [=](Samples& samples) {
        // Without this copy each round would add the earlier repeats again. The count includes the
        // original: 3 times at 0.5 seconds start at 0, 0.5 and 1.
        const Samples once = samples;
        for (int index = 1; index < times; ++index)
            addInto(samples, once, sampleCount(index * interval));
    });
}

Sound Sound::looped(double seconds) const
{
    return processed(describe("looped", seconds), [=](Samples& samples) {
        Samples loop(sampleCount(seconds));
        // In a loop of 44100 samples, sample 44200 is added to sample 100. A shorter sound is
        // followed by silence. The loop must hold at least one sample, because its size is the
        // divisor.
        for (size_t index = 0; index < samples.size(); ++index)
            loop[index % loop.size()] += samples[index];
        samples = std::move(loop);
    });
}

Sound silence(double seconds)
{
    return Sound(describe("silence", seconds), [=] { return Samples(sampleCount(seconds)); });
}

Sound mix(const std::vector<Sound>& parts)
{
    // The sum is not scaled back, so parts that overlap can go beyond full scale.
    return Sound(describe("mix", describeAll(parts)), [parts] {
        Samples samples;
        for (const auto& part : parts)
            addInto(samples, part.render(), 0);
        return samples;
    });
}

Sound sequence(const std::vector<Sound>& parts, double gap)
{
    return Sound(describe("sequence", describeAll(parts), gap), [parts, gap] {
        Samples samples;
        for (const auto& part : parts)
            addInto(samples, part.render(), samples.empty() ? 0 : samples.size() + sampleCount(gap));
        return samples;
    });
}

Sound scatter(const Sound& grain, Scatter options)
{
    const auto description
        = describe("scatter", grain.description(), options.count, options.seconds, options.pitchSpread);
    return Sound(description, [=] {
        // Seeded by the description, so the same scatter comes out alike each time. Reordering the
        // calls to `next` would change the sound but not its key.
        Jitter jitter(description);
        const Samples original = grain.render();
        Samples samples;
        for (int index = 0; index < options.count; ++index) {
            Samples copy = resampled(original, std::pow(options.pitchSpread, jitter.next()));
            amplify(copy, 0.7 + 0.3 * jitter.next());
            // The first copy starts at once. With jitter between -1 and 1 the others move by less
            // than half a slot, so they start in order.
            const double slot = index == 0 ? 0 : index + 0.45 * jitter.next();
            addInto(samples, copy, sampleCount(options.seconds * slot / options.count));
        }
        scaleToFullPeak(samples);
        return samples;
    });
}

}
