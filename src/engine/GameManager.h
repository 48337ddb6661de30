#pragma once

#include "core/Singletons.h"
#include "engine/SpecialLists.h"

#include <array>
#include <string>

namespace plinkwood {

class RunningGame;

// The game screen: leads through the games of one list, and back to the screen that the child came from.
class GameManager {
public:
    GameManager();
    ~GameManager();
    static GameManager& getInstance() { return singleton<GameManager>(); }

    // Whether the tile of game `index` of a list has a game to open: one that the catalogue holds and could read.
    static bool hasGame(int list, int index);
    // Whether the list's tile has a game to lead to.
    static bool hasGames(int list);
    // How many tiles of the list's games have a game to open.
    static int gameCount(int list);

    // Starts game `index`, from 1, of a list. The sub-selection name, as in "btn7%2", is the way back; a game that
    // cannot start is logged and takes it.
    void startGame(int list, int index, std::string subSelectionName);

    // What Back and Next do, also when no tap asks for it.
    void onBackBtnClick();
    void onNextBtnClick();
    // Leaves the game screen. Does nothing when it is not up.
    void realBackLogic();
    // After a fault on the game screen. A game that fails before it is shown would fail at every start, so its tile
    // is hidden for the rest of the run.
    void recoverFromError();
    // Takes the game screen down without showing another.
    void destroy();

    void addActTick();
    void removeActTick();

    // None between games.
    const RunningGame* game() const { return m_game.get(); }

private:
    void startCurrentGame();
    void failToStart(std::string_view reason);
    void onGameFailed();
    void onGameShown();
    void goToNextGame();
    void startAfterInterstitial();
    void endGame();

    int m_list = 0;
    int m_index = 0;
    std::string m_subSelectionName;
    // Rather than by its tile.
    bool m_isReachedByNext = false;
    std::array<int, SpecialList::medleys.size()> m_surprisePool = SpecialList::medleys;
    // Activities created since the last interstitial.
    int gameCounterForAds = 0;

    bool m_isUp = false;
    std::unique_ptr<RunningGame> m_game;
    bool m_isGameShown = false;
    Scope m_scope;
    Handle m_interstitialWait;
};

}
