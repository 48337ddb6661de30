#pragma once

#include "kit/Clip.h"

namespace content {

enum class Mood { Calm, Blinking, Happy, Glum };
// Split under the nose like a cat's, or from cheek to cheek like a frog's.
enum class Lips { Split, Wide };

// An animal that sits and looks at the child. The origin is on the ground between its front paws; it is about 450
// high and 330 wide. All pets share one build, so whatever fits one fits the others.
struct Pet {
    static constexpr Point headCentre{0, -305};
    static constexpr Size headSize{270, 226};
    static constexpr Point crown{0, -418};
    static constexpr Point rightEye{56, -322};
    static constexpr Point neck{0, -192};
    static constexpr Point belly{0, -110};
    static constexpr Point rightPaw{44, -22};
    static constexpr Point tailRoot{100, -52};

    // With its root on the origin.
    Art tail;
    Art body;
    // Without eyes and mouth.
    Art head;
    // Lies above the mouth.
    Art nose;
    // The middle of the upper lip.
    Point mouth{0, -254};
    Lips lips = Lips::Split;

    // The whole head.
    Art face(Mood = Mood::Calm) const;
    // The head with its eyes, for a mouth of one's own. The nose goes on last.
    Art mouthless(Mood = Mood::Calm) const;
    Art art(Mood = Mood::Calm) const;
    // Wags its tail and blinks, for ever. Head and body keep still, so things can be laid on them.
    Clip idle(Mood = Mood::Calm) const;
    // Hops for joy for ever. `worn` hops with it.
    Clip joyful(const Art& worn = {}) const;
};

// The parts that most pets are made of.

Art sittingBody(Color fur, Color chest, Color paws);
Path headShape();

}
