#pragma once

#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace plinkwood {

// The app with one shipped game on show, and a player in front of it.
struct OpenedGame {
    // The first game of the selection.
    explicit OpenedGame(const Selection&, SessionOptions = {});

    // When the last sound or stage event whose name contains the text came; none if there was none.
    std::optional<Millis> timeOf(std::string_view partOfName) const;
    // The engine's guide hand.
    bool isHandShown();

    Session session;
    Player player;
};

// A row of a table of ends. The times count from the moment at which the game hides Back.
struct ExpectedEnd {
    Selection game;
    // None: no praise word.
    std::optional<Millis> praise;
    // None: as the praise word ends.
    std::optional<Millis> report;
};

// Lets the class's own player win the game, and checks when the praise word and the report come, to within a frame.
void expectEnd(const ExpectedEnd&);

}
