#pragma once

#include "kit/Clip.h"

namespace content {

// Somebody who waits for a gift at the other end of a line. The origin is on the ground under them.
struct Match {
    // Of any size, centred on the origin.
    Art gift;
    // The one who waits, standing still.
    Art portrait;
    Clip waiting;
    // With the gift, for ever.
    Clip glad;
    // Where the gift is then.
    Rect giftBox;
};

// What a game asks the child to join.
struct Link {
    const char* instruction;
    // From a name of the vocabulary.
    Match (*match)(const std::string& name);
};

namespace by {

extern const Link twin;
extern const Link shadow;
extern const Link color;
extern const Link form;
extern const Link partner;
// These two take a species of "Pets.h".
extern const Link food;
extern const Link parent;
// This takes a trade of "Outfits.h".
extern const Link trade;

}

}
