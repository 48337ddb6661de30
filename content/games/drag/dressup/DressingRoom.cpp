#include "games/drag/dressup/DressingRoom.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content {

namespace {

constexpr Rect panelBox{268, -276, 200, 492};
/// On a wide stage the panel moves up to here, which is on screen from the narrowest such stage on.
constexpr double wideRightEdge = 526;
constexpr Size offerSize{164, 132};
constexpr Point dreamPlace{-335, -130};

Art shelves(Color color)
{
    Rect const box{0, 0, panelBox.width, panelBox.height};
    return outlined(roundedRect(box.grown(-4), 34), color.lighter(0.66), color, 8);
}

/// Small things are shown larger than they are worn, but not so much that they seem to shrink when picked up.
Clip offer(Art const& garment)
{
    constexpr double mostGrowth = 1.35;
    auto const worn = garment.centred();
    auto const fitted = worn.fitted(offerSize);
    auto const waiting = fitted.width() > worn.width() * mostGrowth ? worn.scaled(mostGrowth) : fitted;
    return looks({fill(rect(offerSize), palette::clear) + withRim(waiting, 4), held(worn, 1.05)});
}

void addSets(Scene& scene, Dressing const& dressing, int frame)
{
    int const count = static_cast<int>(dressing.offered.size());
    int const perSet = count == 4 ? 2 : 3;
    auto const place = panelBox.at(dressing.setPlace, dressing.setPlace);
    for (int first = 0; first < count; first += perSet) {
        int const size = std::min(perSet, count - first);
        Clip set;
        int number = first;
        for (auto const home : column(size, panelBox.centre() - place, size == 3 ? 154 : 210)) {
            auto const& garment = dressing.offered[number++];
            set.add(fmt::format("obj{}", number), offer(garment)).at(home).touchTarget();
        }
        auto& child
            = scene.add(fmt::format("set_{}", first / perSet + 1), set).at(place).on(frame).apartFrom("container");
        if (first > 0)
            child.hidden();
    }
}

/// The hint's hand goes half a copy's size on from its origin, which must therefore be its top left corner.
void addCopy(Clip& container, Dressing::Layer const& layer)
{
    constexpr int frames = 16;
    auto const box = layer.look.bounds();
    Point const middle{box.width / 2, box.height / 2};
    Clip centred;
    centred.add(layer.look).at(-box.centre());

    Clip copy;
    copy.add(centred).at(middle).play(motion::pulse(1.14, 8));
    copy.add(starBurst(130, frames - 1)).at(middle).during(2, frames - 1);
    copy.lasts(frames).stopAt(1).stopAtEnd();
    container.add(fmt::format("obj{}Copy", layer.number), copy).at(box.at(0, 0)).hidden();
}

Clip container(Dressing const& dressing)
{
    Clip clip;
    clip.add(groundShadow(260));
    for (auto const& layer : dressing.layers) {
        if (layer.number > 0)
            addCopy(clip, layer);
        else
            clip.add(layer.name, layer.look);
    }
    return clip;
}

Clip finale(Dressing const& dressing)
{
    auto const dream = dressing.dream.fitted(240).standingOn({});
    Point const beside{dreamPlace.x, dressingSpot.y - 20};
    Clip clip;
    clip.add(groundShadow(260).moved(dressingSpot) + groundShadow(dream.width()).moved(beside));
    clip.add(idling(dream)).at(beside).play(motion::popIn());
    clip.add(dressing.finale).at(dressingSpot);
    clip.add(twinkling({460, 480}, 9)).at(dressingSpot - Point{0, 290});
    return clip.stopAtEnd();
}

}

void addDressingRoom(Scene& scene, Dressing const& dressing, int frame)
{
    auto const dream = thoughtBubble({230, 190}, {150, 96}) + dressing.dream.fitted({150, 120});
    scene.add("other", idling(dream)).at(dreamPlace).on(frame).untouchable();
    scene.add("back_panel", shelves(dressing.panelColor)).at(panelBox.at(0, 0)).on(frame);
    scene.mark("rightMark", {wideRightEdge, 0}).on(frame);
    scene.add("container", container(dressing)).at(dressingSpot).on(frame).untouchable();
    addSets(scene, dressing, frame);
    scene.add("real", finale(dressing)).on(frame).hidden().untouchable();
}

}
