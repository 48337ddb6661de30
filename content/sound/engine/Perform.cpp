/*
 * Plays a list of notes through FluidSynth and returns them as mono samples. perform turns each
 * note into a press and a release, sorts these by time, and then alternates between recording up
 * to the next event and applying it. The synthesiser holds the sounding keys between those steps,
 * so events have to reach it in order of time.
 */
#include "sound/engine/Perform.h"

#include "sound/engine/Signal.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace content {

namespace {

constexpr const char* soundfontPath = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int channel = 0;
constexpr int drumBank = 128;
constexpr int reverbController = 91;
constexpr int reverbSend = 45;
constexpr double ringSeconds = 2;
// A note ends just before the next begins, so that a repeated note is heard twice.
constexpr double heldShare = 0.92;

// One instrument on a synthesiser of its own, so that nothing played before can colour the result.
class Player {
public:
    // The settings come before createSynth, because the synthesiser takes them up when it is made.
    explicit Player(Instrument instrument)
    {
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", sampleRate);
        // Unpacking the whole font takes many seconds; this unpacks one instrument.
        fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.4);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.4);
        createSynth();

        const int font = fluid_synth_sfload(m_synth.get(), soundfontPath, 0);
        const bool drums = instrument == Instrument::DrumKit;
        // Apart from the drum kit, the numeric value of an instrument is its program number in the
        // soundfont, so the values of the enumeration must not be shuffled.
        const int program = drums ? 0 : static_cast<int>(instrument);
        if (font == FLUID_FAILED
            || fluid_synth_program_select(m_synth.get(), channel, font, drums ? drumBank : 0, program) != FLUID_OK)
            throw std::runtime_error(std::string("cannot load an instrument from ") + soundfontPath);
        fluid_synth_cc(m_synth.get(), channel, reverbController, reverbSend);
    }

    // A velocity of 0 releases the key.
    void press(int key, int velocity) { fluid_synth_noteon(m_synth.get(), channel, key, velocity); }

    // The end must not lie before what is already recorded, as the unsigned difference would wrap
    // round to a huge size. Sorted events see to that, and two events at one position merely
    // record nothing in between.
    void recordUntil(Samples& recording, size_t end)
    {
        Samples left(end - recording.size());
        Samples right(left.size());
        fluid_synth_write_float(m_synth.get(), left.size(), left.data(), 0, 1, right.data(), 0, 1);
        // The right channel is added to the left, which makes the stereo output mono.
        addInto(left, right, 0);
        recording.insert(recording.end(), left.begin(), left.end());
    }

private:
    void createSynth()
    {
        // The first synthesiser fills tables that all of them share.
        static std::mutex setup;
        const std::scoped_lock lock(setup);
        m_synth.reset(new_fluid_synth(m_settings.get()));
    }

    // Declared before the synthesiser so that it is destroyed after it: the synthesiser uses these
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
};

// The order of the fields is the order of sorting. At the same position a release, with its
// velocity of 0, comes before a press, so that it cannot silence a note of the same key that has
// just begun.
struct KeyEvent {
    size_t position;
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

}

Samples perform(Instrument instrument, const std::vector<Note>& notes, double stepSeconds)
{
    std::vector<KeyEvent> events;
    for (const auto& note : notes) {
        events.push_back({sampleCount(note.start * stepSeconds), note.velocity, note.key});
        // With steps of 0.5 s, a note at step 2 of length 1 is pressed at 1 s and released at 1.46
        // s, leaving 0.04 s before the next step.
        events.push_back({sampleCount((note.start + note.length * heldShare) * stepSeconds), 0, note.key});
    }
    std::ranges::sort(events);

    Player player(instrument);
    Samples recording;
    for (const auto& event : events) {
        player.recordUntil(recording, event.position);
        player.press(event.key, event.velocity);
    }
    // The last notes ring on for 2 s after the final event, and the second half of that is faded
    // out.
    player.recordUntil(recording, recording.size() + sampleCount(ringSeconds));
    fadeOut(recording, ringSeconds / 2);
    return recording;
}

}
