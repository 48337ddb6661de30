/*
 * Offers arbitrary bytes to Movie and, when they load, puts the root clip on a small stage, lets
 * 50 ms pass, presses it, jumps to its last frame and renders it. MovieError is caught as the
 * normal answer to bad bytes; an exception of another type ends the run as a finding.
 */
#include "runtime/Clip.h"
#include "runtime/Movie.h"
#include "runtime/Runtime.h"
#include "runtime/render/Renderer.h"

using namespace plinkwood;

namespace {

class NoAudio final : public AudioDevice {
    std::optional<Millis> start(int, const std::string&, int, double) override { return std::nullopt; }
    void setVolume(int, double) override {}
    void stop(int) override {}
};

}

// Whatever the loader lets through is played, touched and drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VirtualClock clock;
    NoAudio audio;
    Runtime runtime({128, 72}, clock, audio, 1);
    try {
        Clip& root = runtime.stage().add(Movie(runtime, "fuzzed", {data, size}).makeRoot());
        root.setPosition(runtime.stage().centre());
        runtime.advance(clock, 50ms);
        runtime.press(root.stageBounds().centre());
        root.gotoAndStop(root.totalFrames());
        Renderer(128, 72).render(runtime.stage());
    } catch (const MovieError&) {
    }
    return 0;
}
