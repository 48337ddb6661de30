#pragma once

#include "games/Game.h"
#include "games/cast/Pet.h"
#include "games/drag/carnival/Seats.h"

namespace content::fair {

// An animal at the fair. Its bow tie has the colour of its seat. The origin is where it sits.
struct Rider {
    static constexpr double usualScale = 0.36;

    std::string species;
    Color color;
    double scale = usualScale;

    Art art(Mood = Mood::Calm) const;
    // Blinks and wags its tail.
    Clip waiting() const;

    // With a dashed ghost of the rider, which shows whose seat it is.
    Clip awaitedIn(const Seat&) const;
    // Drops into the seat amid stars, and then enjoys it.
    Clip landingIn(const Seat&) const;
    Clip cheeringIn(const Seat&) const;
    Art sittingIn(const Seat&) const;
};

// Up to six, each of another colour.
std::vector<Rider> ridersOf(const std::vector<std::string>& species, double scale = Rider::usualScale);

// The part of a carnival drag game that is the same in all: its sounds and its hand.
Game dragGame(std::string className, std::string instruction, Backdrop, std::vector<std::string> cast);

// A thing that is missing: its shadow on frame 1, and on frame 2 itself, with a little jump.
Clip shadowTarget(const Art&, Color shadow);

}
