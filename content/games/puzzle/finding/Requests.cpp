/*
 * Draws a child who asks for things in a speech bubble, and the marks that answer a choice.
 * childAs() makes the child in two states; the caller then sets bubble and tip before handing the
 * Asker to addRequests() and addMarkers(), which place their clips by them.
 */
#include "games/puzzle/finding/Requests.h"

#include "games/cast/Onlooker.h"
#include "games/cast/Outfits.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Lettering.h"
#include "kit/Props.h"

namespace content::finding {

namespace {

constexpr Size bubbleSize{212, 196};
constexpr double askedSide = 146;
// Longer than a marker is shown, so that the next request is ready when the popup ends.
constexpr int popupFrames = 16;

Art bubbleTowards(Point tip)
{
    // The tint keeps white things in sight, and the edge sets the bubble off from any wall.
    return recolored(speechBubble(bubbleSize, tip), palette::white, palette::violet)
        + outlined(roundedRect(Rect::around({}, bubbleSize).grown(-11), 52), rgb(0xf0ebff), palette::white, 7);
}

// With its origin in the middle of the bubble.
Clip withEmptyBubble(const Asker& asker)
{
    Clip clip;
    // For a bubble at {-130, -172} the child moves by {130, 172}, which cancels out once the clip
    // is placed at the bubble. The tip is shifted likewise: {-276, -56} becomes {-146, 116}.
    clip.add(asker.waiting).at(-asker.bubble).untouchable();
    clip.add(bubbleTowards(asker.tip - asker.bubble));
    return clip.solid();
}

Art verdictRing(double radius, Color color, const Art& sign)
{
    const auto badge = outlined(circle(24), color, palette::white, 5) + sign;
    // White shows 3.5 units wide on both sides of the colour, which keeps the ring visible on a
    // thing of its own colour.
    return line(circle(radius), palette::white, 16) + line(circle(radius), color, 9) + badge.moved(polar(radius, -45));
}

}

Asker childAs(std::string_view role, int variant, Point feet, double scale)
{
    feet = Onlooker::ofChild(variant, role, scale).at(feet).onNarrowestStage().feet;
    auto outfit = kid::outfitOf(role);
    std::erase_if(outfit, [](const auto& garment) { return garment.worn == kid::Worn::InHand; });

    Asker asker;
    // Both states share shadow, feet and scale, so the child does not jump when one replaces the
    // other.
    for (auto* clip : {&asker.waiting, &asker.cheering})
        clip->add(groundShadow(260 * scale)).at(feet);
    asker.waiting.add(kid::waiting(kid::number(variant), outfit)).at(feet).scaled(scale);
    asker.cheering.add(kid::rejoicing(kid::number(variant), outfit)).at(feet).scaled(scale);
    return asker;
}

void addRequests(Scene& scene, const Asker& asker, const std::vector<Art>& wanted, Suspense suspense)
{
    auto requests = withEmptyBubble(asker);
    // Request k is on frame k, so wanted must be in the order in which the things are to be found.
    for (int frame = 1; const auto& art : wanted) {
        const auto beckoning = looping(art.fitted(askedSide), motion::pulse(1.08, 14).wait(30));
        requests.add(playingOnce(beckoning, motion::popIn(7))).on(frame++);
    }
    scene.add("objScreen", requests.stopAt(1)).at(asker.bubble);

    if (suspense == Suspense::Popup) {
        auto thinking = withEmptyBubble(asker);
        thinking.add(lettering("?", 110, palette::violet)).play(motion::wiggle(14, popupFrames));
        scene.add("popup", thinking).at(asker.bubble).untouchable();
    }
}

void addMarkers(Scene& scene, const Asker& asker, double side)
{
    // For a thing of 108 the radius is about 63, well outside its half side of 54.
    const double radius = side * 0.58;
    const auto yes = looping(verdictRing(radius, palette::leaf, glyph(Glyph::Tick, 26)), motion::pulse(1.08, 10));
    const auto no = looping(verdictRing(radius, palette::orange, glyph(Glyph::Cross, 22)), motion::shake(7, 10));
    scene.add("focusObj_play", twinkling(bubbleSize * 0.98, 4)).at(asker.bubble).untouchable();
    scene.add("focusObj_stop", looks({yes, no})).hidden().untouchable();
}

Art requestTile(const std::string& name)
{
    return bubbleTowards({-70, 140}) + picture(name, askedSide);
}

}
