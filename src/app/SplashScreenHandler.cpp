/*
 * Loads the splash movie, fills the stage with one clip of it and plays that clip once with its
 * sound. Whether the clip reaches its last frame, is not in the movie or the movie fails to load,
 * control ends in videoCompleted, which clears up and calls startSecondHeavyInit. The second stage
 * of start-up waits for that call.
 */
#include "app/SplashScreenHandler.h"

#include "core/FrameRates.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto movie = "AppSWFs/QzSplashScreen.movie";
constexpr auto clipName = "wob_main";
constexpr auto jingle = "Vornhelm.mp3";

}

void SplashScreenHandler::show()
{
    m_assetloader.loadOrElse(
        movie, [this](Ref<Clip> root) { play(*root); }, [this] { videoCompleted(); });
}

void SplashScreenHandler::play(Clip& root)
{
    m_mainMc = root.find(clipName);
    if (!m_mainMc) {
        Log::error("{} has no child \"{}\"", movie, clipName);
        videoCompleted();
        return;
    }
    theStage().setFrameRate(FrameRate::splash);
    Utilities::fillStage(theStage().add(*m_mainMc));
    SoundManager::getInstance().playSound(m_scope, jingle);
    m_mainMc->gotoAndPlay(1);
    m_scope.onceAtLastFrame(*m_mainMc, [this] { videoCompleted(); });
}

void SplashScreenHandler::videoCompleted()
{
    removeAllStuff();
    theApp().startSecondHeavyInit();
}

void SplashScreenHandler::removeAllStuff()
{
    // The scope goes first, so that the last-frame callback cannot fire during the clearing up.
    // The clip is part of the loaded movie, so it leaves the stage and its pointer is dropped
    // before the loader lets go of the movie.
    m_scope.clear();
    if (m_mainMc)
        std::exchange(m_mainMc, nullptr)->removeFromParent();
    m_assetloader.unloadLoader();
}

}
