#include "playtest/players/DropPlaces.h"

#include <algorithm>

namespace plinkwood {

namespace {

// On the wrong place, clear of every taker by a margin, and as near to one as that allows.
std::optional<Point> middleOnWrongPlace(const std::vector<Clip*>& takers, const Node& wrong)
{
    constexpr int steps = 16;
    constexpr double margin = 8;
    auto gapTo = [&](Point point) {
        double gap = Stage::widest;
        for (const Clip* taker : takers) {
            Rect box = taker->stageBounds();
            gap = std::min(gap, box.inflated(margin).contains(point) ? -1 : box.clamp(point).distanceTo(point));
        }
        return gap;
    };
    Rect box = wrong.stageBounds();
    Rect inner = box.width > 2 * margin && box.height > 2 * margin ? box.inflated(-margin) : box;
    std::optional<Point> nearest;
    for (int across = 0; across <= steps; ++across) {
        for (int down = 0; down <= steps; ++down) {
            Point point{inner.x + inner.width * across / steps, inner.y + inner.height * down / steps};
            if (gapTo(point) >= 0 && (!nearest || gapTo(point) < gapTo(*nearest)))
                nearest = point;
        }
    }
    return nearest;
}

}

bool dropOnWrongPlace(Player& player, Clip& piece, const std::vector<Clip*>& takers, const std::vector<Clip*>& places)
{
    auto isWrong = [&](const Clip* place) {
        return std::ranges::count(takers, place) == 0 && middleOnWrongPlace(takers, *place);
    };
    auto found = std::ranges::find_if(places, isWrong);
    if (found == places.end())
        return false;
    const Clip* wrong = *found;
    Point home = piece.stagePosition();
    int rightSounds = 0;
    player.makeMistake([&] {
        player.press(piece);
        Clip* proxy = player.scene().find(piece.name() + "Drag");
        const Node& held = proxy && Player::isShown(*proxy) ? *proxy : piece;
        // Twice, for a place that moves meanwhile.
        for (int time = 0; time < 2; ++time) {
            if (auto middle = middleOnWrongPlace(takers, *wrong))
                player.carry(held, *middle);
        }
        rightSounds = player.rightSoundsHeard();
        player.release();
    });
    auto fault
        = [&](std::string_view what) { return fmt::format("\"{}\" on \"{}\" {}", piece.name(), wrong->name(), what); };
    player.expect(player.rightSoundsHeard() == rightSounds, fault("is praised"));
    player.expect(Player::isShown(piece) && piece.stagePosition() == home, fault("does not go home"));
    return true;
}

void bringPiece(Player& player, const std::string& key, Point goal)
{
    Clip* proxy = player.scene().find(key + "Drag");
    player.press(player.child(key));
    player.carry(proxy ? *proxy : player.child(key), goal);
    player.release();
    player.expect(!proxy || !proxy->isVisible(), "a proxy stays on show");
}

void dropOnAnotherPiecesPlace(Player& player, const std::vector<Clip*>& places)
{
    // Where the places of "o1" cover the others, another piece may still have a wrong place within reach; but pieces
    // that come in turn leave only "o1" to try.
    int keys = player.scene().find("logo") ? 1 : player.n();
    for (int number = 1; number <= keys; ++number) {
        std::string key = numbered("o", number);
        auto own = places;
        std::erase_if(own, [&](const Clip* place) { return !place->name().starts_with(key); });
        if (!own.empty() && dropOnWrongPlace(player, player.child(key), own, places))
            return;
    }
}

void fillPlace(Player& player, const Clip& place)
{
    player.expectWellPlaced(place);
    bringPiece(player, place.name().substr(0, place.name().find("Target")), Player::centreOf(place));
    player.expect(place.currentFrame() == 2, "a place stays empty");
}

}
