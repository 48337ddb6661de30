#pragma once

#include "games/cast/Pet.h"

namespace content {

// A pet with a bib, and a mouth that opens and chews. Everything has the pet's origin.
class Eater {
public:
    static constexpr int mouthfulFrames = 36;
    // Of a mouthful, counting from 0: the frame on which the mouth closes on the food.
    static constexpr int biteOffset = 8;

    Eater(Pet, Color bib);

    Point mouth() const;
    Art gaping() const;
    // Blinks, and opens its mouth now and then to show that it is hungry.
    Clip hungry() const;
    // Takes the food, chews it and smiles.
    Clip mouthful(const Art& food) const;
    // Hops for joy, and its young come out to hop with it.
    Clip fed() const;

private:
    Art headWith(Mood, const Art& mouth) const;
    Clip headless() const;

    Pet m_pet;
};

}
