#pragma once

#include "runtime/Clip.h"
#include "runtime/Movie.h"
#include "runtime/Runtime.h"

#include <gmock/gmock.h>
#include <map>

namespace plinkwood {

// Knows one sound, "beep", of 100 ms, and keeps the volume of each channel that has been started and not stopped.
class BeepDevice final : public AudioDevice {
public:
    std::optional<Millis> start(int channel, const std::string& path, int, double volume) override;
    void setVolume(int channel, double volume) override { volumes.at(channel) = volume; }
    void stop(int channel) override { volumes.erase(channel); }

    std::map<int, double> volumes;
};

// The bytes of a movie whose symbol 0 is a square from (0, 0) to (10, 10), followed by the symbols given in the JSON
// form of the schema. The last one is the root.
std::vector<std::uint8_t> movieOf(const std::vector<std::string>& symbols);
std::string clipSymbol(const std::string& fields);
// A key at the frame, with the child at (x, 0).
std::string keyAt(int frame, double x, const std::string& ease = "Hold");

class RuntimeFixture : public testing::Test {
protected:
    RuntimeFixture() { stage.setFrameRate(25); }

    void wait(Millis span) { runtime.advance(clock, span); }
    void waitFrames(int count) { wait(count * 40ms); }
    Ref<Clip> load(const std::vector<std::string>& symbols)
    {
        return Movie(runtime, "test", movieOf(symbols)).makeRoot();
    }
    static Container& addBox(Container& parent, std::string name, Rect);
    // A callback that adds the text to `heard`.
    Callback note(std::string text)
    {
        return [this, text] { heard.push_back(text); };
    }

    std::vector<std::string> heard;
    VirtualClock clock;
    BeepDevice device;
    Runtime runtime{{1280, 720}, clock, device, 1};
    Stage& stage = runtime.stage();
    Scope scope{runtime};
};

}
