#include "Activities_files/skeleton/DropRules.h"

#include "Activities_files/skeleton/Names.h"
#include "runtime/Clip.h"

namespace plinkwood {

namespace {

constexpr std::size_t keyLength = 2;

}

bool isPieceName(std::string_view name)
{
    return name.size() == keyLength || (name.size() > keyLength && name[1] == 'o');
}

std::string keyOf(const Node& node)
{
    return node.name().substr(0, keyLength);
}

bool hideProxies(Clip& scene)
{
    bool hasProxies = false;
    for (Clip* child : scene.clips()) {
        if (child->name().size() > keyLength && child->name().substr(keyLength) == "Drag") {
            child->hide();
            hasProxies = true;
        }
    }
    return hasProxies;
}

Clip* freePlaceUnder(const Clip& scene, const Clip& dragged)
{
    for (auto ending : {"Target", "Target_1", "Target_2"}) {
        Clip* place = scene.find(keyOf(dragged) + ending);
        if (place && dragged.overlaps(*place))
            return place->currentFrame() == 1 ? place : nullptr;
    }
    return nullptr;
}

void clearAwayPieces(Clip& scene, int count)
{
    for (int number = 1; number <= count; ++number) {
        hideChild(scene, numbered("o", number));
        Clip* place = scene.find(numbered("o", number, "Target"));
        if (place && place->find("show"))
            place->hide();
    }
}

void switchLights(Clip& scene, std::string_view on, std::string_view off)
{
    if (scene.label() != "lights")
        return;
    scene.require(on).gotoAndPlay(1);
    scene.require(off).gotoAndStop(1);
}

}
