/*
 * Draws the sibling apps' mascots and icons from one table of identities. nameOf, colorOf and
 * mascot look the app up through identityOf; mascot then calls the row's outfit function and
 * layers the result around a shared body, feet and face, and appIcon sets that mascot on a rounded
 * tile. Everything up to mascot is drawn around a body of radius 100 on the origin, and mascot
 * then moves the whole so that it stands there.
 */
#include "screens/promotion/SiblingApps.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content {

namespace {

using namespace sketch;
using namespace palette;

// What sets a mascot apart, around a body of radius 100 on the origin.
struct Outfit {
    // Lies under the feet and body, so whatever reaches inside the body's circle is hidden.
    Art behind;
    // Lies over the face, so it can also add a nose or cover the brow.
    Art inFront;
};

Outfit bee(Color)
{
    const Art feeler = stroke("M28 -90 Q34 -128 56 -138", ink, 8) + disc({58, -139}, 14, coral);
    // mirrored adds a left twin to what is drawn for the right. The stripe runs out to x 100 at y
    // 52, where the body is only about 85 wide each way, so it is clipped to the body.
    return {
        mirrored(fill(ellipse(Size{84, 58}).turned(-35).moved({96, -58}), sky.lighter(0.75)) + feeler),
        clipped(stroke("M-100 52 Q0 92 100 52", ink, 20), circle(100)),
    };
}

Outfit helmet(Color)
{
    return {
        mirrored(shape("M70 -48 Q134 -60 122 -142 Q100 -96 56 -90 Z", cream)),
        shape("M-94 -44 Q-84 -118 0 -118 Q84 -118 94 -44 Z", grey.lighter()) + box({-102, -58, 204, 24}, sun, 12)
            + disc({0, -122}, 12, sun),
    };
}

Outfit beret(Color)
{
    const Art brush = box({-7, -20, 14, 110}, wood, 7) + shape("M-15 -18 Q-24 -52 0 -78 Q24 -52 15 -18 Z", leaf);
    const Art cap = stroke("M0 -20 l4 -22", violet.darker(), 10) + oval({}, {170, 62}, violet);
    return {{}, cap.turned(-14).moved({-20, -88}) + brush.turned(18).moved({108, 6})};
}

Outfit horn(Color body)
{
    const Art ear = shape("M42 -84 Q62 -140 92 -128 Q104 -92 80 -52 Z", body) + oval({76, -100}, {20, 34}, pink);
    return {
        mirrored(ear),
        disc({-34, -84}, 28, sky) + disc({34, -84}, 28, pink) + disc({0, -80}, 30, coral)
            + fill(roundedPolygon({{-22, -92}, {0, -182}, {22, -92}}, 12), sun),
    };
}

Outfit sprout(Color)
{
    const Art blade = shape("M0 -122 Q14 -180 78 -168 Q66 -112 0 -122 Z", leaf.darker());
    // The stem starts at y -90, behind the body's top at -100, so that no gap shows between them.
    return {stroke("M0 -90 V-124", leaf.darker(0.35), 10) + mirrored(blade), {}};
}

Outfit longEars(Color body)
{
    const Art ear = oval({}, {56, 128}, body) + oval({0, -6}, {26, 86}, pink.lighter());
    return {mirrored(ear.turned(16).moved({52, -118})), oval({0, 6}, {26, 18}, brown)};
}

Outfit tigerCub(Color body)
{
    const Art stripes = shape("M-14 -99 L0 -56 L14 -99 Z", brown) + mirrored(shape("M99 -26 L66 -14 L100 -2 Z", brown));
    return {mirrored(disc({70, -78}, 38, body) + disc({72, -80}, 20, cream)), stripes + oval({0, 6}, {26, 18}, ink)};
}

Outfit chefsHat(Color)
{
    return {
        {},
        mirrored(disc({46, -134}, 36, white)) + disc({0, -146}, 40, white) + box({-58, -124, 116, 50}, white, 12)
            + box({-60, -92, 120, 20}, grey.lighter(0.55), 10),
    };
}

Outfit partyHat(Color)
{
    const Path cone = roundedPolygon({{-48, 0}, {0, -104}, {48, 0}}, 12);
    // The bands run from -60 to 60 but the cone is at most 48 each way, so the same path trims
    // them.
    const Art hat = fill(cone, violet) + clipped(repeated(stroke("M-60 -8 L60 -32", white, 11), 3, {0, -30}), cone)
        + disc({0, -100}, 15, coral);
    return {{}, hat.turned(14).moved({22, -78})};
}

Outfit icing(Color)
{
    // Five drops, from x -80 to 80 in steps of 40, make the wavy edge. The clipping circle is 4
    // larger than the body, which lets the icing stand out a little.
    const Art topping = clipped(
        box({-110, -110, 220, 48}, pink) + repeated(disc({-80, -64}, 23, pink), 5, {40, 0}), circle({0, -2}, 104));
    return {{}, topping + stroke("M0 -130 Q4 -156 22 -162", leaf, 7) + disc({0, -118}, 23, red)};
}

struct Identity {
    std::string_view name;
    Color ground;
    Color body;
    // Outfits share this signature so that they fit one table; those that draw ears in the body's
    // colour use the argument.
    Outfit (*outfit)(Color body);
};

const Identity& identityOf(SiblingApp app)
{
    // Rows must stand in the order of the SiblingApp enum, because the enum's value is the index.
    // Being static, the table outlives the call, so the returned reference stays valid; at throws
    // for a value beyond it.
    static constexpr std::array<Identity, siblingAppCount> identities{{
        {"Bimble", rgb(0x10b1ae), sun, bee},
        {"Vornhelm", rgb(0x5580f0), rgb(0xffc9a0), helmet},
        {"Vimsy", rgb(0xfa5470), rgb(0x8fdcff), beret},
        {"Glimmerhorn", violet, rgb(0xfdeeff), horn},
        {"Sorrelpip", rgb(0xf97c2b), rgb(0xa6e06a), sprout},
        {"Pebbleroo", rgb(0x1ba3e6), rgb(0xe9c08e), longEars},
        {"Rumblepaw", rgb(0x2db35f), rgb(0xffa24a), tigerCub},
        {"Skilletpop", rgb(0xe8503f), rgb(0xffd96a), chefsHat},
        {"Zestaloo", rgb(0xe95cb4), rgb(0xffe94f), partyHat},
        {"Marrowfen", rgb(0x2aa9c4), rgb(0xf3c98b), icing},
    }};
    return identities.at(static_cast<std::size_t>(app));
}

Art face()
{
    const Art side = oval({36, -10}, {24, 30}, ink) + disc({64, 20}, 15, coral.withAlpha(0.45));
    const Path mouth = svgPath("M-24 24 H24 Q22 54 0 54 Q-22 54 -24 24 Z");
    // The glints are repeated, not mirrored, so that both sit on the same side: x -39 and 33, each
    // 3 left of its eye at -36 and 36. The tongue reaches below the mouth and is clipped to it.
    return mirrored(side) + repeated(disc({-39, -16}, 5, white), 2, {72, 0}) + fill(mouth, ink)
        + clipped(disc({0, 58}, 17, coral), mouth);
}

}

std::string_view nameOf(SiblingApp app)
{
    return identityOf(app).name;
}

Color colorOf(SiblingApp app)
{
    return identityOf(app).ground;
}

Art mascot(SiblingApp app)
{
    const auto& identity = identityOf(app);
    const auto [behind, inFront] = identity.outfit(identity.body);
    const Art feet = mirrored(oval({44, 96}, {62, 32}, identity.body.darker(0.15)));
    // The feet are centred at y 96 and 32 high, so they end at 112; moving up by 112 puts the
    // soles on the origin.
    return layered({behind, feet, disc({}, 100, identity.body), face(), inFront}).moved({0, -112});
}

Art appIcon(SiblingApp app, double side)
{
    constexpr double drawnSide = 300;
    const Color ground = colorOf(app);
    const Path tile = roundedRect(Size{drawnSide, drawnSide}, 56);
    // The soles come to y 156 while the tile ends at 150, so clipping trims them at the lower
    // edge.
    const Art picture = disc({0, 30}, 136, ground.lighter(0.35)) + sparkle(17).moved({-114, -104})
        + sparkle(11).moved({118, -112}) + mascot(app).scaled(0.98).moved({0, 156});
    // Drawn at 300 and scaled as a whole, so corners and details keep their proportions: a side of
    // 256 scales by about 0.85.
    return (fill(tile, ground) + clipped(picture, tile)).scaled(side / drawnSide);
}

}
