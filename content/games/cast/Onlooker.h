#pragma once

#include "games/cast/Kid.h"

namespace content {

// Somebody who watches the child play, and cheers when the work is done. A new one stands on the origin. It takes no
// touches, wherever it is added.
struct Onlooker {
    Clip waiting;
    Clip cheering;
    // As wide as its shadow, and high enough for a hat.
    Size size;
    Point feet;

    static Onlooker ofPet(const std::string& species, double scale, const Art& worn = {});
    // A pet in a party hat.
    static Onlooker partyGuest(const std::string& species, double scale);
    // Dressed for a role such as "cook", with empty hands.
    static Onlooker ofChild(int variant, std::string_view role, double scale);
    static Onlooker ofChild(int variant, const kid::Outfit&, double scale);

    [[nodiscard]] Onlooker at(Point) const;
    // Moved sideways by as little as it takes for it to be cut by neither side of the narrowest stage, whether it
    // waits or cheers. Only for one placed in the scene's own units.
    [[nodiscard]] Onlooker onNarrowestStage() const;
    Point aboveHead() const { return feet - Point{0, size.height}; }
    // Where it stands, with its shadow.
    Clip shownWaiting() const { return shown(waiting); }
    Clip shownCheering() const { return shown(cheering); }
    // It waits in the timeline until `cheersFrom`. Gives the waiting one, so that it can be made to start at a tap.
    Child& addTo(Clip& timeline, int cheersFrom) const;

private:
    Clip shown(const Clip& figure) const;
};

// Sits on the head of a `Pet`, in the pet's units.
Art partyHat();

}
