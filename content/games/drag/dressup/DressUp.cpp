/*
 * Makes the two dress-up recipes for children, one for work and one for carnival. Both turn a
 * role's outfit into a Dressing, let addDressingRoom put it on the scene, and wrap the scene with
 * gameOf. The order of the outfit runs through everything: its first garments are the ones
 * offered, and their position gives the number that ties a garment on the shelf to its copy on the
 * child.
 */
#include "games/cast/Outfits.h"
#include "games/cast/Pavement.h"
#include "games/drag/dressup/DressingRoom.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

// A child is dressed for a trade, or for the carnival.

namespace content {

namespace {

using kid::Worn;

constexpr std::array panelColors{palette::sky, palette::leaf, palette::violet, palette::coral, palette::orange};
constexpr double carnivalSetPlace = 0.55;

// Each frame after the first is a short laugh, for one more garment.
Clip laughingHead(const kid::Kid& child, int garments)
{
    constexpr int laughFrames = 20;
    Clip laugh;
    laugh.add(kid::head(child, kid::Mood::Delighted)).during(1, laughFrames);
    laugh.add(kid::blinkingHead(child)).from(laughFrames + 1);
    // The list has one face more than there are garments: with 3 garments it is the resting face
    // and then three equal laughs. A laugh shows the delighted head on frames 1 to 20 and rests on
    // the blinking head from 21.
    std::vector<Symbol> faces{kid::blinkingHead(child)};
    faces.insert(faces.end(), garments, laugh.stopAtEnd());
    return looks(faces);
}

// The first `offered` garments are to be put on; the others are worn from the start.
std::vector<Dressing::Layer> layersOf(const kid::Kid& child, const kid::Outfit& outfit, int offered)
{
    std::vector<Dressing::Layer> layers;
    const auto addGarments = [&](std::initializer_list<Worn> places) {
        for (const auto place : places) {
            // The outer loop sets what covers what, the inner one keeps the outfit's order within
            // a place. The number comes from the outfit and not from the layer: with 3 offered,
            // outfit indexes 0 to 2 get the numbers 1 to 3 wherever they are drawn, and later ones
            // get 0.
            for (int index = 0; index < std::ssize(outfit); ++index) {
                if (outfit[index].worn == place)
                    layers.push_back({outfit[index].whole(), index < offered ? index + 1 : 0});
            }
        }
    };
    addGarments({Worn::Back});
    layers.push_back({kid::body(child)});
    addGarments({Worn::Legs, Worn::Feet, Worn::Top, Worn::Over, Worn::Neck});
    layers.push_back({.look = laughingHead(child, offered), .name = "CollectPlay"});
    addGarments({Worn::Face, Worn::Head, Worn::InHand});
    layers.push_back({kid::fist(child)});
    return layers;
}

Dressing dressingFor(const kid::Kid& child, const kid::Role& role, int offered, Color panelColor)
{
    Dressing dressing{
        .layers = layersOf(child, role.outfit, offered),
        .finale = kid::rejoicing(child, role.outfit),
        .dream = picture(role.emblem),
        .panelColor = panelColor,
    };
    // Same order as the numbers in layersOf, so offered[0] belongs to layer number 1. The index is
    // not checked, so offered must not exceed the size of the outfit.
    for (int index = 0; index < offered; ++index)
        dressing.offered.push_back(role.outfit[index].whole());
    return dressing;
}

Game gameOf(const Scene& scene, const kid::Kid& child, const kid::Role& role, int offered, std::string instruction)
{
    Game game{
        .className = "Dressup_Act",
        .n = offered,
        .instruction = std::move(instruction),
        .backdrop = role.place,
        .tile = kid::portrait(child, role.outfit),
        .cast = {role.name},
    };
    game.setScene(scene);
    return game;
}

Game makeWorkGame(Level& level)
{
    const auto role = level.cycle(kid::trades());
    const auto child = kid::number(level.index + 1);
    // A role with a small outfit offers all of it, even where the ramp asks for more.
    const int offered = std::min(level.ramp(3, 6), static_cast<int>(role.outfit.size()));
    Scene scene;
    scene.add(pavementIn(role.place));
    addDressingRoom(scene, dressingFor(child, role, offered, level.cycle(panelColors)));
    return gameOf(scene, child, role, offered, "dress_for_work");
}

// The first game has four costumes, one to a frame, which the class shows in turn. The second has the fifth.
Game makeCarnivalGame(Level& level)
{
    constexpr int costumesInTurn = 4;
    const bool takesTurns = level.index == 0;
    const int first = takesTurns ? 0 : costumesInTurn;
    const auto& firstRole = kid::fancyDress().at(first);
    // Taken from the first costume and used for all frames, because the game has a single count.
    // The other costumes in turn need at least as many garments; any beyond that are worn from the
    // start.
    const int offered = static_cast<int>(firstRole.outfit.size());
    const auto childFor = [](int costume) { return kid::number(2 + costume * 7); };

    Scene scene;
    for (int frame = 1; frame <= (takesTurns ? costumesInTurn : 1); ++frame) {
        // Frames count from 1 and costumes from 0: frame 3 of the first game shows costume 2 on
        // child 2 + 2 * 7 = 16. The second game puts costume 4 on frame 1, which takes the last of
        // the five panel colors.
        const int costume = first + frame - 1;
        auto dressing = dressingFor(childFor(costume), kid::fancyDress().at(costume), offered, panelColors.at(costume));
        dressing.setPlace = carnivalSetPlace;
        addDressingRoom(scene, dressing, frame);
        scene.stopAt(frame);
    }
    auto game = gameOf(scene, childFor(first), firstRole, offered, "dress_for_carnival");
    game.name = takesTurns ? "Carnival-games_01(dressup)" : "Carnival_hero_dressup";
    return game;
}

}

Recipe dressForWork()
{
    return {"dress", makeWorkGame};
}

Recipe dressForCarnival()
{
    return {"costume", makeCarnivalGame};
}

}
