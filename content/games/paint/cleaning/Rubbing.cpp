#include "games/paint/cleaning/Rubbing.h"

namespace content::cleaning {

Game rubbingGame(Scene scene, Tool const& tool, Point firstSpot, std::string_view prize, Game facts)
{
    Clip stars = starBurst(330, 22);
    scene.add("starClip", stars.stopAt(1)).at(-80, -20).hidden().untouchable();
    scene.add("final", reward(prize)).hidden().untouchable();
    scene.add("_source", tool.clip()).at(toolHome).touchTarget();
    scene.hand(toolHome, firstSpot);
    scene.stopAt(1);

    facts.hand = Hand::Drag;
    facts.sounds.right = tool.sound;
    facts.tile = tileOf(facts.tile, tool);
    facts.setScene(std::move(scene));
    return facts;
}

}
