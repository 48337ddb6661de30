/*
 * Runs one game at a time, from the choice of a tile through the playable games after it and back
 * to the selection screen. A start records the list and index, builds the running game from its
 * catalogue entry and class, and wires the game's events back to this manager. A flag marks the
 * run as up, so that the way back is taken once per run. A game is torn down before its successor
 * is built, but is handed to the runtime for release, since the call that ends it may come from
 * the game itself.
 */
#include "engine/GameManager.h"

#include "core/Global.h"
#include "core/activities_MainDoc.h"
#include "core/ui/UiSounds.h"
#include "engine/ActivityRegistry.h"
#include "engine/RunningGame.h"
#include "platform/Device.h"
#include "popups/LeaveGameQuestion.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "services/Adverts.h"
#include "services/FirebaseEventHandler.h"
#include "services/LoadingScreenGP.h"

namespace plinkwood {

namespace {

// The piano starts straight from its tile on the sub-category screen, and has no list to return to.
constexpr auto pianoSelection = "btn59%8";
constexpr int pianoCategoryFrame = 8;
constexpr int gamesBetweenInterstitials = 3;
constexpr Millis interstitialWait = 1000ms;

const GameEntry* findGame(int list, int index)
{
    return GameDataManager::getInstance().find(list, index);
}

// Past the games of the catalogue that were left out; 0 after the last.
int nextGameAfter(int list, int index)
{
    const auto* games = GameDataManager::getInstance().getGamesArray(list);
    // With games 1 and 4 playable, 1 leads to 4 and 4 leads to 0. An unknown list gives 0 too.
    for (int next = index + 1; games && next <= std::ssize(*games); ++next) {
        if (findGame(list, next))
            return next;
    }
    return 0;
}

}

bool GameManager::hasGame(int list, int index)
{
    if (list == SpecialList::surprise)
        return std::ranges::any_of(SpecialList::medleys, [index](int medley) { return findGame(medley, index); });
    return findGame(list, index) != nullptr;
}

bool GameManager::hasGames(int list)
{
    return gameCount(list) > 0;
}

int GameManager::gameCount(int list)
{
    if (list != SpecialList::surprise)
        return GameDataManager::getInstance().getGameCountByID(std::to_string(list));
    // Measured in slots, blank ones included, because a playable game can sit in the last slot.
    std::size_t longest = 0;
    for (int medley : SpecialList::medleys) {
        if (const auto* games = GameDataManager::getInstance().getGamesArray(medley))
            longest = std::max(longest, games->size());
    }
    int count = 0;
    // An index counts once however many medleys have it: with 1 and 2 playable in one and 2 and 4
    // in another, the count is 3.
    for (int index = 1; index <= static_cast<int>(longest); ++index)
        count += hasGame(list, index) ? 1 : 0;
    return count;
}

GameManager::GameManager()
    : m_scope(theRuntime())
{
}

GameManager::~GameManager() = default;

void GameManager::startGame(int list, int index, std::string subSelectionName)
{
    destroy();
    if (list == SpecialList::surprise) {
        theRuntime().random().shuffle(m_surprisePool);
        // The first medley in shuffled order that has this index is taken. If none has it, the
        // front one stands in, and startCurrentGame() then reports the failure.
        auto drawn = std::ranges::find_if(m_surprisePool, [index](int medley) { return findGame(medley, index); });
        list = drawn == m_surprisePool.end() ? m_surprisePool.front() : *drawn;
    }
    // For a surprise this is now the drawn medley, so Next goes on within it.
    m_list = list;
    m_index = index;
    m_subSelectionName = std::move(subSelectionName);
    m_isReachedByNext = false;
    // Set before the start, because realBackLogic() does nothing while this is false, and a failed
    // start must find its way back.
    m_isUp = true;
    startCurrentGame();
}

void GameManager::startCurrentGame()
{
    const GameEntry* entry = findGame(m_list, m_index);
    if (!entry)
        return failToStart("the catalogue has no such game");
    const ActivityClass* activityClass = ActivityRegistry::getInstance().find(entry->class_name);
    if (!activityClass)
        return failToStart(fmt::format("there is no activity class \"{}\"", entry->class_name));

    theRuntime().stopAllSounds();
    theApp().curAct = theApp().btnnumber = entry->swf_name;

    RunningGame::Events events;
    events.onFailed = [this] { onGameFailed(); };
    events.onShown = [this] { onGameShown(); };
    events.onBackTapped = [this] {
        onBackBtnClick();
        FirebaseEventHandler::fireUserJourneyEvent("GameScreen_BackBtn_Clicked");
    };
    events.onNextTapped = [this] {
        onNextBtnClick();
        FirebaseEventHandler::fireUserJourneyEvent("GameScreen_NextBtn_Clicked");
    };
    events.onWon = [] {
        Global::gameCompleted();
        FirebaseEventHandler::fireUserJourneyEvent("GameScreen_Game_Completed");
    };
    // Acts like a tap on Next, click and haptic impact included, but without the journey event.
    events.onVictoryOver = [this] { onNextBtnClick(); };
    // Cleared before the game is built, so that an error ahead of onShown counts as a failed start
    // in recoverFromError().
    m_isGameShown = false;
    m_game = std::make_unique<RunningGame>(m_list, *entry, *activityClass, std::move(events));

    Global::categoryPlayed(theApp().individualcatclicked);
    FirebaseEventHandler::startGameTimer(entry->swf_name);
    FirebaseEventHandler::fireUserJourneyEvent("GameScreen_Shown");
}

// In a later turn, so that the screen which asked for the game has finished leaving before it is shown again.
void GameManager::failToStart(std::string_view reason)
{
    Log::error("Cannot start game {} of list {}: {}", m_index, m_list, reason);
    m_scope.soon([this] { realBackLogic(); });
}

void GameManager::onGameFailed()
{
    // Comes first, while m_index still names the failed game; moving on changes it.
    GameDataManager::getInstance().leaveOut(m_list, m_index);
    // From a tile the child chose this game, and sees its tile go; from Next it is passed over as its tile now is.
    if (m_isReachedByNext)
        goToNextGame();
    else
        realBackLogic();
}

void GameManager::recoverFromError()
{
    // An error before the game is shown costs it its place in the catalogue; a later one only
    // leads back.
    if (m_game && !m_isGameShown)
        onGameFailed();
    else
        realBackLogic();
}

void GameManager::onGameShown()
{
    m_isGameShown = true;
    // Counts games shown, so one that fails earlier does not bring the next interstitial closer.
    ++gameCounterForAds;
    if (Adverts::listHasBanner(m_list))
        Adverts::showBanner();
}

void GameManager::onBackBtnClick()
{
    playTapFeedback(UiSound::click);
    if (theApp().willAdAppearInFreeZone())
        LeaveGameQuestion::ask();
    else
        realBackLogic();
}

void GameManager::onNextBtnClick()
{
    playTapFeedback(UiSound::click);
    goToNextGame();
}

void GameManager::goToNextGame()
{
    endGame();
    m_index = nextGameAfter(m_list, m_index);
    m_isReachedByNext = true;
    // The end of the list is tested first, so no interstitial is shown on the way back. If none is
    // ready after the third game, the count stays and the next change of game tries again.
    if (m_index == 0)
        realBackLogic();
    else if (gameCounterForAds >= gamesBetweenInterstitials && Adverts::isInterstitialReady())
        startAfterInterstitial();
    else
        startCurrentGame();
}

void GameManager::startAfterInterstitial()
{
    LoadingScreenGP::addLoadingScreen();
    Adverts::showInterstitial();
    gameCounterForAds = 0;
    // The handle lets destroy() see that the loading screen is still up. That screen is removed
    // only after the next game's start has been tried.
    m_interstitialWait = m_scope.after(interstitialWait, [this] {
        startCurrentGame();
        LoadingScreenGP::removeLoadingScreen();
    });
}

void GameManager::realBackLogic()
{
    if (!m_isUp)
        return;
    // Leaves m_subSelectionName as it is, which the choice of screen below still needs.
    destroy();

    if (m_subSelectionName == pianoSelection)
        theApp().addSubcategoryScreen(pianoCategoryFrame);
    else
        theApp().addSubSelectionScreen(m_subSelectionName);
    if (theApp().isMusicOn())
        theApp().phonics_Music();
    FirebaseEventHandler::fireGameData();
}

void GameManager::destroy()
{
    LeaveGameQuestion::withdraw();
    // Must precede clear(), which drops the wait and with it the callback that would remove the
    // loading screen.
    if (m_interstitialWait.isActive())
        LoadingScreenGP::removeLoadingScreen();
    m_scope.clear();
    endGame();
    m_isUp = false;
}

void GameManager::endGame()
{
    if (!m_game)
        return;
    m_game->tearDown();
    removeActTick();
    theRuntime().releaseLater(std::move(m_game));
    // Queued in the app's scope, because destroy() clears m_scope.
    appScope().soon(Device::returnSpareMemory);
}

void GameManager::addActTick()
{
    // An earlier tick goes first, so that repeated calls leave one tick, not several.
    removeActTick();
    if (m_game)
        theApp().actTick = m_game->addTick();
}

void GameManager::removeActTick()
{
    if (Ref<Container> tick = std::move(theApp().actTick))
        tick->removeFromParent();
}

}
