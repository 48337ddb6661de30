/*
 * Reads the roles of a scene's children from their names and decides where a dropped piece
 * belongs. A piece or its proxy leads to its places through the first two characters of its name,
 * and a place's current frame tells whether it is still empty. `freePlaceUnder` gathers the
 * overlap and the test, and `placeJudged` weighs them against the middle of the piece.
 */
#include "Activities_files/skeleton/DropRules.h"

#include "Activities_files/skeleton/Children.h"
#include "Activities_files/skeleton/Names.h"
#include "Activities_files/skeleton/PieceDrag.h"
#include "runtime/Clip.h"

namespace plinkwood {

namespace {

constexpr std::size_t keyLength = 2;
constexpr std::string_view proxyEnding = "Drag";
constexpr std::string_view placeEnding = "Target";

}

bool isPieceName(std::string_view name)
{
    // "s1" passes by its length, while "s1Drag" fails because its second character is "1". The
    // size is tested before `name[1]` is read.
    return name.size() == keyLength || (name.size() > keyLength && name[1] == 'o');
}

bool isInTurn(const Clip& scene, const Clip& dragged, int placedCount)
{
    std::string_view name = dragged.name();
    if (name.ends_with(proxyEnding))
        name.remove_suffix(proxyEnding.size());
    // "s3Drag" is cut to "s3" and is in turn when two pieces are placed. A name with no plain
    // number after its first character is never in turn here. The name must not be empty, or
    // `substr` throws.
    return !scene.find("logo") || numberIn(name.substr(1)) == placedCount + 1;
}

bool hideProxies(Clip& scene)
{
    bool hasProxies = false;
    for (Clip* child : scene.clips()) {
        // The ending must follow the key directly: "s1Drag" matches, but "s10Drag" leaves "0Drag"
        // and does not.
        if (child->name().size() > keyLength && child->name().substr(keyLength) == proxyEnding) {
            child->hide();
            hasProxies = true;
        }
    }
    return hasProxies;
}

void liftProxyOf(const Clip& scene, const Clip& piece, PieceDrag& drag)
{
    Clip* proxy = scene.find(piece.name() + std::string(proxyEnding));
    // While something is held, the proxy must stay hidden, since `lift` would refuse it and leave
    // it showing.
    if (!proxy || drag.held())
        return;
    proxy->show();
    drag.lift(*proxy);
}

Clip* placeJudged(const Node& dropped, const std::vector<Clip*>& places, const PlaceTest& takes, Clip* byOverlap)
{
    Point middle = dropped.stageBounds().centre();
    bool isOnAPlace = false;
    for (Clip* place : places) {
        if (!place->boxContains(middle))
            continue;
        if (takes(*place))
            return place;
        // The search goes on after a refusal, because places may overlap and a later one may still
        // take the piece.
        isOnAPlace = true;
    }
    return isOnAPlace ? nullptr : byOverlap;
}

Clip* freePlaceUnder(const Clip& scene, const Clip& dragged)
{
    // A proxy shares its piece's key, so "s1" and "s1Drag" both lead to "s1Target".
    std::string ownPlace = dragged.name().substr(0, keyLength) + std::string(placeEnding);
    Clip* overlapped = nullptr;
    for (auto ending : {"", "_1", "_2"}) {
        Clip* place = scene.find(ownPlace + ending);
        if (place && dragged.overlaps(*place)) {
            overlapped = place;
            break;
        }
    }
    auto isFreeAndOwn
        = [&](const Clip& place) { return place.name().starts_with(ownPlace) && place.currentFrame() == 1; };
    Clip* place = placeJudged(dragged, scene.clipsContaining(placeEnding), isFreeAndOwn, overlapped);
    // The test is repeated because a place found by overlap alone has not been checked for being
    // empty.
    return place && isFreeAndOwn(*place) ? place : nullptr;
}

void clearAwayPieces(Clip& scene, int count)
{
    for (int number = 1; number <= count; ++number) {
        hideChild(scene, numbered("o", number));
        Clip* place = scene.find(numbered("o", number, "Target"));
        // A place without `show` stays visible.
        if (place && place->find("show"))
            place->hide();
    }
}

void switchLightTo(Clip& scene, Light light)
{
    if (scene.label() != "lights")
        return;
    scene.require(light == Light::Red ? "redLight" : "greenLight").gotoAndPlay(1);
    scene.require(light == Light::Red ? "greenLight" : "redLight").gotoAndStop(1);
}

}
