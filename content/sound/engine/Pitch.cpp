/*
 * Finds the pitch of a voice over time and lays a new melody over it without changing its length.
 * pitchTrack gives a frequency for each short frame, or 0 where there is no clear voice. repitched
 * uses that track to cut the voice into single periods and sets them down again closer together or
 * further apart, which moves the pitch but leaves the sound of each period alone.
 */
#include "sound/engine/Pitch.h"

#include "sound/engine/Signal.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr double lowestVoice = 60;
constexpr double highestVoice = 500;

}

// Compares each frame with the sound a little later, for every lag from the period of the highest
// voice to that of the lowest; the lag that matches best is the period. A sound shorter than one
// window gives an empty track.
std::vector<double> pitchTrack(const Samples& samples)
{
    const size_t window = sampleCount(0.04);
    const size_t step = sampleCount(pitchStep);
    const auto shortestLag = static_cast<size_t>(sampleRate / highestVoice);
    const auto longestLag = static_cast<size_t>(sampleRate / lowestVoice);
    std::vector<double> energies;
    for (size_t start = 0; start + window <= samples.size(); start += step) {
        double energy = 0;
        for (size_t index = start; index < start + window; ++index)
            energy += samples[index] * samples[index];
        energies.push_back(energy);
    }
    if (energies.empty())
        return {};
    // Quieter than this, a frame is a breath or a fading consonant.
    const double floor = std::ranges::max(energies, {}, [](double energy) { return energy; }) / 100;

    std::vector<double> pitches(energies.size());
    // Room for one lag beyond the longest, because a peak is recognised by comparing it with both
    // neighbours.
    std::vector<double> correlations(longestLag + 2);
    for (size_t frame = 0; frame < energies.size(); ++frame) {
        const size_t start = frame * step;
        // A frame too close to the end to be compared at the longest lag also keeps its 0, and so
        // counts as unvoiced.
        if (energies[frame] < floor || start + window + longestLag + 1 > samples.size())
            continue;
        double strongest = 0;
        for (size_t lag = shortestLag; lag <= longestLag + 1; ++lag) {
            double product = 0;
            double later = 0;
            for (size_t index = start; index < start + window; ++index) {
                product += samples[index] * samples[index + lag];
                later += samples[index + lag] * samples[index + lag];
            }
            // Dividing by the energy of both stretches makes 1 a perfect match however loud the
            // voice is, and the tiny addend avoids a division by zero in silence.
            correlations[lag] = product / std::sqrt(energies[frame] * later + 1e-12);
            strongest = std::max(strongest, correlations[lag]);
        }
        constexpr double voicedCorrelation = 0.6;
        if (strongest < voicedCorrelation)
            continue;
        // The first peak near the strongest, so that a voice is not heard an octave down.
        for (size_t lag = shortestLag + 1; lag <= longestLag; ++lag) {
            const double here = correlations[lag];
            // A voice with a period of 200 samples matches nearly as well at 400, and the smaller
            // lag is met first.
            if (here >= 0.9 * strongest && here >= correlations[lag - 1] && here >= correlations[lag + 1]) {
                const double before = correlations[lag - 1];
                const double after = correlations[lag + 1];
                const double curve = before - 2 * here + after;
                // A parabola through the three points places the peak between whole lags.
                // Correlations of 0.8, 0.9 and 0.86 give a curve of -0.14 and an offset of 0.21,
                // towards the higher neighbour.
                const double offset = curve < 0 ? 0.5 * (before - after) / curve : 0;
                pitches[frame] = sampleRate / (lag + offset);
                break;
            }
        }
    }
    return pitches;
}

// The callback receives how far the voice has got, from 0 at the first voiced frame to 1 at the
// last, and returns the shift in semitones. A sound without any voiced frame comes back as it was.
Samples repitched(const Samples& samples, const std::function<double(double share)>& semitonesAt)
{
    const auto pitches = pitchTrack(samples);
    const auto firstVoiced = std::ranges::find_if(pitches, [](double pitch) { return pitch > 0; });
    if (firstVoiced == pitches.end())
        return samples;
    const auto lastVoiced = std::find_if(pitches.rbegin(), pitches.rend(), [](double pitch) { return pitch > 0; });
    const double voicedFrom = (firstVoiced - pitches.begin()) * pitchStep;
    const double voicedTo = (pitches.rend() - lastVoiced - 1) * pitchStep;
    // Frames are 40 milliseconds long and start every 10: each tells of the moment 20 milliseconds in.
    const auto frameAt = [&](double seconds) {
        // Moments before the middle of the first frame or after that of the last take the nearest
        // frame there is; 0.05 s belongs to frame 3.
        return std::clamp<long>(std::lround((seconds - 0.02) / pitchStep), 0, static_cast<long>(pitches.size()) - 1);
    };
    // Unvoiced sound is cut into pieces of this length, and laid again where it was.
    constexpr double unvoicedPeriod = 0.01;
    const auto periodAt = [&](double seconds) {
        const double pitch = pitches[frameAt(seconds)];
        return pitch > 0 ? 1 / pitch : unvoicedPeriod;
    };

    // The middle of each period of the voice as it is, one period after another.
    std::vector<double> marks;
    for (double mark = periodAt(0); mark < secondsOf(samples); mark += periodAt(mark))
        marks.push_back(mark);
    if (marks.empty())
        return samples;

    Samples result(samples.size());
    std::vector<float> coverage(samples.size());
    size_t nearest = 0;
    // One piece is laid per round, and placed moves on by the new period. An octave up halves that
    // step, so each period is used about twice; an octave down skips about every other one. The
    // loop runs to the old duration either way.
    for (double placed = marks.front(); placed < secondsOf(samples);) {
        // The search can go on from the last mark, since placed only ever grows.
        while (nearest + 1 < marks.size() && std::abs(marks[nearest + 1] - placed) < std::abs(marks[nearest] - placed))
            ++nearest;
        const double source = marks[nearest];
        const bool voiced = pitches[frameAt(source)] > 0;
        const double period = periodAt(source);
        // A piece reaches a whole period to either side of its mark, so neighbours overlap by
        // half. At an unchanged pitch their cosine weights add up to 1.
        const auto half = static_cast<long>(std::lround(period * sampleRate));
        const long from = std::lround(source * sampleRate);
        const long to = std::lround(placed * sampleRate);
        for (long offset = -half; offset < half; ++offset) {
            const long read = from + offset;
            const long write = to + offset;
            if (read < 0 || write < 0 || read >= static_cast<long>(samples.size())
                || write >= static_cast<long>(result.size()))
                continue;
            const auto weight = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * offset / half));
            result[write] += weight * samples[read];
            coverage[write] += weight;
        }
        double ratio = 1;
        if (voiced) {
            // The lower bound on the length avoids a division by zero when only one frame is
            // voiced.
            const double share = std::clamp((source - voicedFrom) / std::max(voicedTo - voicedFrom, 1e-3), 0.0, 1.0);
            ratio = std::pow(2, semitonesAt(share) / 12);
        }
        placed += period / ratio;
    }
    // Where pieces crowd together their weights add up to more than 1, and this brings the level
    // back. The floor of 0.5 keeps thinly covered samples, as at the edges, from being blown up: a
    // coverage of 0.1 is doubled, not multiplied by ten.
    for (size_t index = 0; index < result.size(); ++index)
        result[index] /= std::max(coverage[index], 0.5f);
    return result;
}

}
