#pragma once

#include "games/cast/Pets.h"

namespace content {

// Somebody who waits by a container. All of it is in the container's units.
struct Host {
    Clip waiting;
    // Laid over `waiting` as soon as something has come.
    Clip pleased;
    // In place of both once everything has.
    Clip rejoicing;
};

// An animal that sits with its paws on `feet`. `hat` is a picture of the vocabulary, or empty.
Host sittingHost(const std::string& species, const std::string& hat, Point feet, double scale);
// Hearts that rise from either side of a pet's head now and then, in the pet's units.
Clip fondness();
// The picture as a pet wears it on its head, in the pet's units.
Art wornAsHat(const std::string& name);

}
