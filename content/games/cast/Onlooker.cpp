/*
 * Pairs a waiting and a cheering clip of the same pet or child. Both are scaled once when made and
 * stay drawn about the feet; the place is kept in `feet` and applied only when the clips are added
 * to a timeline. The methods that move an onlooker return a changed copy.
 */
#include "games/cast/Onlooker.h"

#include "games/cast/Outfits.h"
#include "games/cast/Pets.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "vocabulary/Vocabulary.h"

namespace content {

namespace {

Clip scaled(const Clip& figure, double scale)
{
    Clip clip;
    clip.add(figure).scaled(scale);
    return clip;
}

// Over every frame of the figure, which may wave its arms.
Rect reachOf(const Clip& figure)
{
    Rect box = figure.bounds();
    for (const auto& child : figure.children()) {
        // Looks one level down: a child that is itself a clip is measured at each of its frames,
        // placed by its transform at rest.
        if (const auto* inner = child.symbol().clip()) {
            for (int frame = 1; frame <= inner->frames(); ++frame)
                box = box.united(child.rest().transform().apply(inner->bounds(frame)));
        }
    }
    return box;
}

}

Onlooker Onlooker::ofPet(const std::string& species, double scale, const Art& worn)
{
    const auto animal = pet(species);
    auto waiting = animal.idle();
    // Added without a range, so it stays on through the blink as well.
    waiting.add(worn);
    return {scaled(waiting, scale), scaled(animal.joyful(worn), scale), Size{330, 560} * scale, {}};
}

Onlooker Onlooker::partyGuest(const std::string& species, double scale)
{
    return ofPet(species, scale, partyHat());
}

Onlooker Onlooker::ofChild(int variant, std::string_view role, double scale)
{
    // A copy, so that emptying the hands leaves the shared outfit of the role as it is.
    auto outfit = kid::outfitOf(role);
    std::erase_if(outfit, [](const kid::Garment& garment) { return garment.worn == kid::Worn::InHand; });
    return ofChild(variant, outfit, scale);
}

Onlooker Onlooker::ofChild(int variant, const kid::Outfit& outfit, double scale)
{
    const auto child = kid::number(variant);
    return {scaled(kid::waiting(child, outfit), scale), scaled(kid::rejoicing(child, outfit), scale),
        Size{250, 560} * scale, {}};
}

Onlooker Onlooker::at(Point place) const
{
    return {waiting, cheering, size, place};
}

Onlooker Onlooker::onNarrowestStage() const
{
    // The shadow counts too, as it may be wider than the figure. All three boxes are relative to
    // the feet.
    const Rect shadow = Rect::around({}, {size.width, 1});
    const Rect box = reachOf(waiting).united(reachOf(cheering)).united(shadow);
    return at({keptOnNarrowestStage(feet.x, box), feet.y});
}

// A touch on somebody who watches passes to what lies below, so that the thing beside them is not tapped through them.
Child& Onlooker::addTo(Clip& timeline, int cheersFrom) const
{
    timeline.add(groundShadow(size.width)).at(feet).untouchable();
    timeline.add(cheering).from(cheersFrom).at(feet).untouchable();
    // With `cheersFrom` 40 it waits in frames 1 to 39 and cheers from 40, so the two never show
    // together. The value must be at least 2 to leave a frame for waiting.
    return timeline.add(waiting).during(1, cheersFrom - 1).at(feet).untouchable();
}

Clip Onlooker::shown(const Clip& figure) const
{
    Clip clip;
    clip.add(groundShadow(size.width)).at(feet).untouchable();
    clip.add(figure).at(feet).untouchable();
    return clip;
}

Art partyHat()
{
    // Down is positive, so the foot of the hat sits 24 below the crown point, on the head and not
    // just touching it.
    return picture("party-hat", 130).standingOn(Pet::crown + Point{0, 24});
}

}
