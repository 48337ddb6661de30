#include "playtest/players/DropPlaces.h"

#include <algorithm>

namespace plinkwood {

namespace {

// On the wrong place, clear of every taker by a margin, and as near to one as that allows. Of the points about as near,
// the one nearest the place's middle, which stays on it while its edges move, as an animated place's do.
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
    std::vector<std::pair<double, Point>> clear;
    for (int across = 0; across <= steps; ++across) {
        for (int down = 0; down <= steps; ++down) {
            Point point{inner.x + inner.width * across / steps, inner.y + inner.height * down / steps};
            if (double gap = gapTo(point); gap >= 0)
                clear.emplace_back(gap, point);
        }
    }
    if (clear.empty())
        return std::nullopt;
    double least = std::ranges::min(clear, {}, &std::pair<double, Point>::first).first;
    std::erase_if(clear, [&](const auto& each) { return each.first > least + margin; });
    return std::ranges::min(clear, {}, [&](const auto& each) { return each.second.distanceTo(box.centre()); }).second;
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
    Player::Resting resting = Player::restingOf(piece);
    int rightSounds = 0;
    player.makeMistake([&] {
        player.press(piece);
        Clip* proxy = player.scene().find(piece.name() + "Drag");
        const Node& held = proxy && Player::isShown(*proxy) ? *proxy : piece;
        // A lifted piece may grow into its held look over a few frames; until then its middle is not where it will be.
        player.waitUntilSteady("the lift of \"" + piece.name() + "\"", [&] {
            Rect box = held.stageBounds();
            return std::pair(box.width, box.height);
        });
        // Twice, for a place that moves meanwhile.
        for (int time = 0; time < 2; ++time) {
            if (auto middle = middleOnWrongPlace(takers, *wrong))
                player.carry(held, *middle);
        }
        rightSounds = player.rightSoundsHeard();
        player.release();
    });
    player.expect(player.rightSoundsHeard() == rightSounds,
        fmt::format("\"{}\" on \"{}\" is praised", piece.name(), wrong->name()));
    player.expectBackAtRest(piece, resting);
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

void dropOutOfTurn(Player& player, const std::vector<Clip*>& places)
{
    auto own = std::ranges::find_if(places, [](const Clip* place) { return place->name().starts_with("o2"); });
    if (!player.scene().find("logo") || player.n() < 2 || own == places.end())
        return;
    Clip& piece = player.child("o2");
    Player::Resting resting = Player::restingOf(piece);
    int sounds = player.rightSoundsHeard() + player.wrongSoundsHeard();
    player.expectWellPlaced(**own);
    bringPiece(player, "o2", Player::centreOf(**own));
    player.expect(player.rightSoundsHeard() + player.wrongSoundsHeard() == sounds, "a piece out of turn is answered");
    player.expectBackAtRest(piece, resting);
}

void fillPlace(Player& player, const Clip& place)
{
    player.expectWellPlaced(place);
    bringPiece(player, place.name().substr(0, place.name().find("Target")), Player::centreOf(place));
    player.expect(place.currentFrame() == 2, "a place stays empty");
}

}
