#pragma once

#include "games/cast/Kid.h"

namespace content {

/// Somebody who watches the child play, and cheers when the work is done. A new one stands on the origin.
struct Onlooker {
    Clip waiting;
    Clip cheering;
    /// The width of its shadow.
    double width = 0;
    Point feet;

    static Onlooker ofPicture(Art const&);
    static Onlooker ofPet(std::string const& species, double scale, Art const& worn = {});
    /// A pet in a party hat.
    static Onlooker partyGuest(std::string const& species, double scale);
    /// Dressed for a role such as "cook", with empty hands.
    static Onlooker ofChild(int variant, std::string_view role, double scale);

    [[nodiscard]] Onlooker at(Point) const;
    /// It waits in the timeline until `cheersFrom`. Gives the waiting one, so that it can be made to start at a tap.
    Child& addTo(Clip& timeline, int cheersFrom) const;
};

/// Sits on the head of a `Pet`, in the pet's units.
Art partyHat();

}
