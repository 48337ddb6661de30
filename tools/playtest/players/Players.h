#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// How the games of one class are played: a wrong move first, where the game has one, and then every move up to the
// one that wins. Whoever runs the script waits for the end.
struct PlayerScript {
    enum class Goal { Victory, FreePlay };

    std::string_view className;
    void (*play)(Player&);
    // Free play is played for a while, and left with Back.
    Goal goal = Goal::Victory;
    // A game that is free play although the others of its class are won.
    std::string_view endlessGame{};
    // What a child sees as the board of the game, such as a maze, a picture's frame, a palette or a row of cards.
    // While the game waits for its first touch, none of it may come near Back or Next.
    std::vector<const Node*> (*board)(Player&) = nullptr;

    bool hasEnd(std::string_view game) const { return goal == Goal::Victory && game != endlessGame; }
};

std::vector<PlayerScript> dragPlayers();
std::vector<PlayerScript> puzzlePlayers();
std::vector<PlayerScript> paintPlayers();
std::vector<PlayerScript> tapPlayers();
std::vector<PlayerScript> tracePlayers();

// Throws a PlayFailure for a class that has none.
PlayerScript scriptFor(std::string_view className);

}
