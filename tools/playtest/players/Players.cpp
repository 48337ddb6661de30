/*
 * Finds the script that plays a given activity class by searching the lists of the five families
 * in turn.
 */
#include "playtest/players/Players.h"

namespace plinkwood {

// The first match wins; a class without a script throws.
PlayerScript scriptFor(std::string_view className)
{
    for (auto family : {dragPlayers, puzzlePlayers, paintPlayers, tapPlayers, tracePlayers}) {
        for (const PlayerScript& script : family()) {
            if (script.className == className)
                return script;
        }
    }
    throw PlayFailure(fmt::format("there is no player for the class \"{}\"", className));
}

}
