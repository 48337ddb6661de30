/*
 * Walks the scene through its five frames, each step made by nextFrame(). A drop or a tap calls
 * playAnimation(), which moves to an animation frame (2 or 4), and its end calls startNextStage(),
 * which moves to the wait on frame 3 or the end on frame 5.
 */
#include "Activities_files/drag/TappingGame_withAnimation.h"

#include "Activities_files/skeleton/CommonSounds.h"

namespace plinkwood {

namespace {

constexpr int endFrame = 5;
constexpr Millis soundDelay = 1000ms;
constexpr auto bubbleSound = "CommonSounds/Brushing&Cleaning/Bubble Drop Effect.mp3";
constexpr std::array twoDropGames{"Cleaning_game17_Cat", "Petcare_game04_nailcut_game", "Cleaning_game33_tiger"};

}

void TappingGame_withAnimation::start()
{
    scene().gotoAndStop(1);
    armTool();
}

void TappingGame_withAnimation::useTool(Clip&)
{
    if (!isAmong(movieName(), twoDropGames))
        playLater(bubbleSound, 2);
    playAnimation();
}

void TappingGame_withAnimation::onClick()
{
    // The listener goes before the scene moves, so that a second tap during the animation cannot
    // push the scene on another frame.
    m_tapListener.cancel();
    playLater(waterShower, 1);
    playAnimation();
}

void TappingGame_withAnimation::playAnimation()
{
    scene().nextFrame();
    // The clip is looked up after the step, because each frame of the scene has its own `mc`.
    Clip& animation = scene().require("mc");
    animation.gotoAndStop(1);
    playToEnd(input(), animation, [this] { startNextStage(); });
}

void TappingGame_withAnimation::startNextStage()
{
    scene().nextFrame();
    if (scene().currentFrame() == endFrame) {
        Clip& animal = scene().require("mc");
        animal.gotoAndStop(animal.totalFrames());
        end();
    } else if (isAmong(movieName(), twoDropGames)) {
        armTool();
    } else {
        m_tapListener = input().on(scene().require("tapClick"), Touch::Press, [this] { onClick(); });
    }
}

void TappingGame_withAnimation::playLater(const char* path, int times)
{
    scope().after(soundDelay, [this, path, times] { playEffect(path, {.times = times}); });
}

}
