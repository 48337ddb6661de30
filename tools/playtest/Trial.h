#pragma once

#include "playtest/Games.h"

// What a game must stand. Each trial throws when the game fails it.
namespace plinkwood {

enum class Moment { Start, Middle, End };

// Plays the game through its victory, or leaves it with Back if it has no end. It must end once, log no error and
// leave nothing behind. `look` is called at each moment, once.
void playToTheEnd(Session&, const CatalogueGame&, const std::function<void(Moment)>& look = {});

// Opens the game and watches it, untouched, for as long as its waiting pieces take to bob up and down once: what its
// player names as its board must keep clear of Back and Next.
void watchTheBoard(Session&, const CatalogueGame&);

// Plays the game for that long and then leaves it in the middle of whatever it does. Nothing of it may stay alive.
enum class WayOut { Back, Next };
void playAndLeave(Session&, const CatalogueGame&, Millis playTime, WayOut);

// Watches the hand of a scene with a `_startPt`, and does as it does. That must be a move, and no mistake.
void followTheHand(Session&, const CatalogueGame&);

// Lets a monkey loose on the game for a while. It must find no fault.
void mash(Session&, const CatalogueGame&, std::uint64_t seed);

// All of the above, leaving at moments drawn from the seed.
void runAllTrials(Session&, const CatalogueGame&, std::uint64_t seed);

}
