#include "playtest/players/DropPlaces.h"

namespace plinkwood {

void bringPiece(Player& player, const std::string& key, Point goal)
{
    Clip* proxy = player.scene().find(key + "Drag");
    player.press(player.child(key));
    player.carry(proxy ? *proxy : player.child(key), goal);
    player.release();
    player.expect(!proxy || !proxy->isVisible(), "a proxy stays on show");
}

void fillPlace(Player& player, const Clip& place)
{
    player.expectWellPlaced(place);
    bringPiece(player, place.name().substr(0, place.name().find("Target")), Player::centreOf(place));
    player.expect(place.currentFrame() == 2, "a place stays empty");
}

}
