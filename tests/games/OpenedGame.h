#pragma once

#include "engine/contract/Activity.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace plinkwood {

// A timeline frame and a little more: what a moment may be off by.
inline constexpr double frameInMillis = 45;

// The app with one shipped game on show, and a player in front of it.
struct OpenedGame {
    // The first game of the selection.
    explicit OpenedGame(const Selection&, SessionOptions = {});

    // Lets the class's own player make every move, up to the one that wins.
    void play();
    void playToTheReport();

    // When the last sound or stage event whose name contains the text came; none if there was none.
    std::optional<Millis> timeOf(std::string_view partOfName) const;
    // Up to the last sound or stage event of that name, which must have come.
    double millisBetween(Millis first, std::string_view second) const;
    double millisBetween(std::string_view first, std::string_view second) const;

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
void expectEnds(std::initializer_list<ExpectedEnd>);

}
