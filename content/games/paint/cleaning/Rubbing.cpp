/*
 * Assembles rubbing games from stain clips. Reactions and targets are numbered from 1 in list
 * order, so "obj3" reacts to "_target3". Callers fill the scene first and hand it over last, and
 * the tool, prize and hand are then added to it.
 */
#include "games/paint/cleaning/Rubbing.h"

namespace content::cleaning {

void addNumbered(Scene& scene, std::string_view prefix, const std::vector<Clip>& clips)
{
    for (int number = 1; const auto& clip : clips)
        scene.add(std::string(prefix) + std::to_string(number++), clip).on(1);
}

Clip onFirstTouch(const Clip& target, Symbol reaction, Clip waiting)
{
    // The clear rectangle gives an otherwise empty waiting look the target's full extent.
    waiting.add(fill(rect(target.bounds()), palette::clear));
    return looks({std::move(waiting), std::move(reaction)});
}

void addTargets(Scene& scene, const std::vector<Clip>& targets, const Clip& reaction)
{
    std::vector<Clip> reactions;
    for (const auto& target : targets)
        reactions.push_back(onFirstTouch(target, reaction));
    addNumbered(scene, "obj", reactions);
    addNumbered(scene, "_target", targets);
}

Game rubbingGame(Scene scene, const Tool& tool, Point firstSpot, std::string_view prize, Game facts)
{
    Clip stars = starBurst(330, 22, sparkSize);
    scene.add("starClip", stars.stopAt(1)).at(-80, -20).hidden().untouchable();
    scene.add("final", reward(prize)).hidden().untouchable();
    scene.add("_source", tool.clip()).at(toolHome).touchTarget();
    scene.hand(toolHome, firstSpot);
    scene.stopAt(1);

    if (facts.className.empty())
        facts.className = "BrushThrough_Act";
    facts.hand = Hand::Drag;
    facts.sounds.right = tool.sound;
    // Reads the caller's tile as the subject, then overwrites it with subject and tool together.
    facts.tile = tileOf(facts.tile, tool);
    facts.setScene(std::move(scene));
    return facts;
}

}
