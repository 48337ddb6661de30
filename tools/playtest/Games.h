#pragma once

#include "engine/GameDataManager.h"
#include "playtest/Session.h"

namespace plinkwood {

// A game and its place in the catalogue.
struct CatalogueGame {
    int list = 0;
    // From 1.
    int index = 0;
    GameEntry entry;
};

// Picks games from the catalogue. What is left empty lets every game through.
struct Selection {
    std::optional<int> list;
    std::string className;
    std::string game;
};

// In catalogue order, each game once. It needs no running app.
std::vector<CatalogueGame> selectGames(const Selection&);

// Lets the app run until it has read its catalogue and shows a screen. Throws if it does not.
void waitForStartUp(Session&);
// Does what taps on a category, one of its lists and the tile at `index`, from 1, would. Start-up must be over.
void startLoadingGame(Session&, int list, int index);
// After start-up, opens the game as its tile would and lets its movies load. Throws if it does not start.
void openGame(Session&, const CatalogueGame&);

}
