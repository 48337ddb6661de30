#include "games/drag/dressup/DressingRoom.h"

#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <fmt/core.h>

namespace content {

using namespace sketch;

namespace {

// The wardrobe ends above the Next button, so that on a narrow stage the button stands clear below it.
constexpr Rect panelBox{246, -330, 228, 550};
// The open part of the wardrobe.
constexpr Rect shelvesBox{268, -262, 184, 420};
// On a wide stage the panel moves up to here, which is on screen from the narrowest such stage on.
constexpr double wideRightEdge = 500;
constexpr Size offerSize{164, 132};
constexpr Point dreamPlace{-335, -130};

int shelvesFor(const Dressing& dressing)
{
    return dressing.offered.size() == 4 ? 2 : 3;
}

// The class measures it, so it fills its box exactly, from the origin. It hangs on the wall, with no legs, so that the
// Next button below it is plainly no part of it.
Art wardrobe(Color color, int shelves)
{
    const Rect carcass{panelBox.x + 8, panelBox.y + 40, panelBox.width - 16, shelvesBox.height + 48};
    const double step = shelvesBox.height / shelves;
    const auto cornice = shape("M-108 60 V34 Q-60 34 -44 18 Q0 -16 44 18 Q60 34 108 34 V60z", color)
        + box({-114, 42, 228, 20}, color.darker(0.14), 10) + fill(heart(24).moved({0, 24}), palette::cream);
    return layered(
        {
            fill(rect(panelBox), palette::clear),
            box(carcass, color, 14),
            cornice.moved(panelBox.at(0.5, 0)),
            box(shelvesBox, color.lighter(0.68), 10),
            repeated(box({shelvesBox.x, shelvesBox.y, shelvesBox.width, 14}, color.lighter(0.52)), shelves, {0, step}),
            repeated(box({carcass.x, shelvesBox.y - 5, carcass.width, 9}, color), shelves, {0, step}),
        })
        .moved(-panelBox.at(0, 0));
}

Art podium(Color color)
{
    return (oval({0, 8}, {400, 68}, color.darker(0.1)) + oval({0, -8}, {400, 68}, color.lighter(0.35))
        + line(ellipse({0, -8}, {356, 48}), color.lighter(0.75), 4))
        .moved(dressingSpot);
}

// Small things are shown larger than they are worn, but not so much that they seem to shrink when picked up.
Clip offer(const Art& garment)
{
    constexpr double mostGrowth = 1.35;
    const auto worn = garment.centred();
    const auto fitted = worn.fitted(offerSize);
    const auto waiting = fitted.width() > worn.width() * mostGrowth ? worn.scaled(mostGrowth) : fitted;
    return looks({fill(rect(offerSize), palette::clear) + withRim(waiting, 4), held(worn, 1.05)});
}

void addSets(Scene& scene, const Dressing& dressing, int frame)
{
    const int count = static_cast<int>(dressing.offered.size());
    const int perSet = shelvesFor(dressing);
    const auto place = panelBox.at(dressing.setPlace, dressing.setPlace);
    for (int first = 0; first < count; first += perSet) {
        const auto homes = column(perSet, shelvesBox.centre() - place, shelvesBox.height / perSet);
        Clip set;
        for (int index = first; index < std::min(count, first + perSet); ++index)
            set.add(fmt::format("obj{}", index + 1), offer(dressing.offered[index]))
                .at(homes[index - first])
                .touchTarget();
        auto& child
            = scene.add(fmt::format("set_{}", first / perSet + 1), set).at(place).on(frame).apartFrom("container");
        if (first > 0)
            child.hidden();
    }
}

// The hint's hand goes half a copy's size on from its origin, which must therefore be its top left corner.
void addCopy(Clip& container, const Dressing::Layer& layer)
{
    constexpr int frames = 16;
    const auto box = layer.look.bounds();
    const Point middle{box.width / 2, box.height / 2};
    Clip centred;
    centred.add(layer.look).at(-box.centre());

    Clip copy;
    copy.add(centred).at(middle).play(motion::pulse(1.14, 8));
    copy.add(starBurst(130, frames - 1)).at(middle).during(2, frames - 1);
    copy.lasts(frames).stopAt(1).stopAtEnd();
    container.add(fmt::format("obj{}Copy", layer.number), copy).at(box.at(0, 0)).hidden();
}

Clip container(const Dressing& dressing)
{
    Clip clip;
    clip.add(groundShadow(260));
    for (const auto& layer : dressing.layers) {
        if (layer.number > 0)
            addCopy(clip, layer);
        else
            clip.add(layer.name, layer.look);
    }
    return clip;
}

Clip finale(const Dressing& dressing)
{
    const auto dream = dressing.dream.fitted(Size{250, 310}).standingOn({});
    const Point beside{dreamPlace.x, dressingSpot.y - 44};
    Clip clip;
    clip.add(groundShadow(260).moved(dressingSpot) + groundShadow(dream.width()).moved(beside));
    clip.add(idling(dream)).at(beside).play(motion::popIn());
    clip.add(dressing.finale).at(dressingSpot);
    clip.add(twinkling({460, 480}, 9)).at(dressingSpot - Point{0, 290});
    clip.add(placing::confetti()).from(2);
    return clip.stopAtEnd();
}

}

void addDressingRoom(Scene& scene, const Dressing& dressing, int frame)
{
    const auto dream = thoughtBubble({230, 190}, {150, 96}) + dressing.dream.fitted({150, 120});
    scene.add(podium(dressing.panelColor)).on(frame);
    scene.add("other", idling(dream)).at(dreamPlace).on(frame).untouchable();
    scene.add("back_panel", wardrobe(dressing.panelColor, shelvesFor(dressing))).at(panelBox.at(0, 0)).on(frame);
    scene.mark("rightMark", {wideRightEdge, 0}).on(frame);
    scene.add("container", container(dressing)).at(dressingSpot).on(frame).untouchable();
    addSets(scene, dressing, frame);
    scene.add("real", finale(dressing)).on(frame).hidden().untouchable();
}

}
