#pragma once

#include "kit/Clip.h"

// A child who can wear anything, seen from the front. The origin is on the ground between the feet; the top of the hair
// is about 500 above it, and the tallest hat 590.
//
// Ready-made clothes are in "Outfits.h":
//
//     scene.add(kid::waiting(kid::number(3), kid::outfitOf("cook"))).at(-300, 300).scaled(0.8);

namespace content::kid {

enum class Hair { Short, Pigtails, Curly, Bob, Puffs, Tousled, Braids, Long };
enum class Mood { Calm, Blinking, Delighted, Amazed };

struct Kid {
    Color skin;
    Hair hair;
    Color hairColor;
    // Of what is worn under everything else.
    Color shirt;
};

// Any number from 0 up gives a child, unlike its neighbours.
Kid number(int);

inline constexpr Point headCentre{0, -385};
// Of the arm on the viewer's right, hanging at rest.
inline constexpr Point shoulder{58, -262};
inline constexpr Point palm{124, -160};

// In the order of their layers, lowest first. The head lies between `Neck` and `Face`.
enum class Worn { Back, Legs, Feet, Top, Over, Neck, Face, Head, InHand };

// Drawn where it sits on the child.
struct Garment {
    Worn worn;
    Art art;
    // For the arm on the viewer's right; the other arm takes its mirror image.
    Art sleeve;

    Art whole() const;
    // With a badge, a pocket or the like.
    [[nodiscard]] Garment with(const Art& detail) const { return {worn, art + detail, sleeve}; }
};

using Outfit = std::vector<Garment>;

Art standing(const Kid&, const Outfit& = {}, Mood = Mood::Calm);
// From the waist up, on a sticker: for a tile.
Art portrait(const Kid&, const Outfit&);
// Blinks now and then.
Clip waiting(const Kid&, const Outfit& = {});
// Hops and waves both arms for ever.
Clip rejoicing(const Kid&, const Outfit& = {});

// The parts, for a scene that puts clothes between them.
// In underclothes, with the hair that hangs behind it.
Art body(const Kid&);
Art head(const Kid&, Mood = Mood::Calm);
Clip blinkingHead(const Kid&);
// The fist that closes round what the child holds.
Art fist(const Kid&);

}
