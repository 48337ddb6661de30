#pragma once

#include "kit/Clip.h"

namespace content {

/// Somebody who waits for a gift at the other end of a line. The origin is on the ground under them.
struct Match {
    /// Of any size, centred on the origin.
    Art gift;
    /// The one who waits, standing still.
    Art portrait;
    Clip waiting;
    /// With the gift, for ever.
    Clip glad;
    /// Where the gift is then.
    Rect giftBox;
};

/// What a game asks the child to join.
struct Link {
    char const* instruction;
    /// From a name of the vocabulary.
    Match (*match)(std::string const& name);
};

namespace by {

extern Link const twin;
extern Link const shadow;
extern Link const color;
extern Link const form;
extern Link const partner;
/// These two take a species of "Pets.h".
extern Link const food;
extern Link const parent;
/// This takes a trade of "Outfits.h".
extern Link const trade;

}

}
