#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content {

constexpr int sampleRate = 44100;

// Mono audio at `sampleRate`; full scale is 1.
using Samples = std::vector<float>;

// How to make a piece of audio. Building one is cheap: nothing is computed until `render`.
// Every source (a tone, a phrase, a spoken line) peaks at full scale, so the gains in a mix are only a balance;
// the final level is set by the kind of row that the sound is given in the table. Times are in seconds.
class Sound {
public:
    // The description must hold everything that shapes the samples, because it is the key of the cache.
    Sound(std::string description, std::function<Samples()> render);

    const std::string& description() const { return m_description; }
    Samples render() const { return m_render(); }

    Sound after(double seconds) const;
    Sound gain(double factor) const;
    // As a tape played faster: higher and shorter above 1, lower and longer below.
    Sound pitched(double ratio) const;
    // Faded out so that it lasts no longer than this.
    Sound within(double seconds) const;
    Sound repeated(int times, double interval) const;
    // Exactly this long, with whatever rings on past the end laid over the start.
    Sound looped(double seconds) const;

private:
    Sound processed(const std::string& step, std::function<void(Samples&)> process) const;

    std::string m_description;
    std::function<Samples()> m_render;
};

Sound silence(double seconds);
Sound mix(const std::vector<Sound>& parts);
// One after another, each starting `gap` after the one before has died away.
Sound sequence(const std::vector<Sound>& parts, double gap = 0);

struct Scatter {
    int count;
    double seconds;
    // Each copy is up to this many times higher or lower than the original.
    double pitchSpread = 1.3;
};

// Copies of a grain at irregular times, pitches and strengths: drops, crumbs, bubbles.
Sound scatter(const Sound& grain, Scatter);

}
