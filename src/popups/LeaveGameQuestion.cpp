/*
 * Asks whether to leave the game, and carries out the leaving. `ask` picks one of two questions,
 * and a Yes closes it and runs `leaveGame`, which goes back at once or shows an interstitial and
 * goes back after a wait. Both questions share the one `Leaving`, which knows the open question,
 * the pending return and whether the overlay is up; `withdraw` clears it.
 */
#include "popups/LeaveGameQuestion.h"

#include "core/activities_MainDoc.h"
#include "core/ui/UiSounds.h"
#include "popups/GameExitPopup.h"
#include "popups/NativePopup.h"
#include "runtime/Clip.h"
#include "services/AdsHandler.h"
#include "services/Adverts.h"
#include "services/LoadingScreenGP.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr Millis interstitialWait = 1500ms;

struct Leaving {
    // From its opening to its close.
    LeaveGameQuestion* question = nullptr;
    Scope scope{theRuntime()};
    Handle timeToBack;
    bool holdsOverlay = false;
};

Leaving& leaving()
{
    return singleton<Leaving>();
}

void returnFromGame()
{
    theApp().gameManagerBackBtnExecution();
}

}

LeaveGameQuestion::LeaveGameQuestion(const Design& design)
    : m_design(design)
    , m_popup(design.identifier)
{
}

void LeaveGameQuestion::ask()
{
    if (AdsHandler::isNativeAdLoaded()) {
        NativePopup::getInstance().loadSwf();
        return;
    }
    // Requested for a later question; this time the plain one is shown.
    AdsHandler::loadNativeAd();
    GameExitPopup::getInstance().show();
}

void LeaveGameQuestion::withdraw()
{
    if (leaving().question)
        leaving().question->close();
    leaving().scope.clear();
    // The flag is reset as it is read, so the overlay is removed once, and only if it was put up
    // here.
    if (std::exchange(leaving().holdsOverlay, false))
        LoadingScreenGP::removeLoadingScreen();
}

void LeaveGameQuestion::open()
{
    // Comes before the check, so the banner is hidden even when a question is already open.
    AdsHandler::hideBannerAd();
    if (leaving().question)
        return;
    leaving().question = this;
    // Stays false until `build` has finished. If the popup closes before that, `onClosed` takes it
    // for a movie that failed, and leaves the game.
    m_isBuilt = false;
    m_popup.open(
        m_design.movie, [this](Clip& root) { build(root); }, [this] { onClosed(); });
    // The game goes on underneath, and may even end and start the next.
    m_popup.stayOnTop();
}

void LeaveGameQuestion::build(Clip& root)
{
    Clip& panel = m_popup.addPanel(root, m_design.panel);
    panel.gotoAndStop(1);
    scope().on(panel.require<Container>("yes"), Touch::Tap, [this] { onYes(); });
    scope().on(panel.require<Container>("no"), Touch::Tap, [this] { onNo(); });
    fill(panel);
    m_isBuilt = true;
}

void LeaveGameQuestion::close()
{
    m_popup.close();
}

void LeaveGameQuestion::onClosed()
{
    leaving().question = nullptr;
    destroy();
    // In a later turn: if the question closed because the game screen is going, `withdraw` calls this off.
    if (!m_isBuilt)
        leaving().scope.soon([this] { leaveGame(); });
}

void LeaveGameQuestion::onNo()
{
    playTapFeedback(m_design.noSound);
    restoreBanner();
    close();
}

void LeaveGameQuestion::onYes()
{
    playTapFeedback(m_design.yesSound);
    close();
    leaveGame();
}

void LeaveGameQuestion::leaveGame()
{
    if (!Adverts::subCategoryHasBanner())
        AdsHandler::hideBannerAd();
    // A second Yes during the wait goes back at once and starts no second timer.
    if (!AdsHandler::loadNewAd() || leaving().timeToBack.isActive())
        return returnFromGame();

    AdsHandler::showInterstitialAd();
    leaving().holdsOverlay = m_design.waitsUnderOverlay;
    if (leaving().holdsOverlay)
        LoadingScreenGP::addLoadingScreen();
    // The timer alone brings the return, 1.5 seconds on, whatever becomes of the interstitial. The
    // overlay stays up until `withdraw`.
    leaving().timeToBack = leaving().scope.after(interstitialWait, returnFromGame);
}

void LeaveGameQuestion::restoreBanner()
{
    if (Adverts::subCategoryHasBanner())
        AdsHandler::showBannerAd();
    else
        AdsHandler::hideBannerAd();
}

}
