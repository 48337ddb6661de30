#pragma once

#include "games/drag/placing/Occasion.h"
#include "kit/Scene.h"

// The scene of the games in which a panel offers the parts of something one set at a time.

namespace content::placing {

enum class PanelPlace {
    Bottom,
    Side,     // Ends above the Next button.
    FullSide, // Only for a game in which the app moves Next aside.
};

struct SetPart {
    // It lies where it belongs in the scene.
    Art art;
    // From 1, lowest first. Parts of different sets may share a target, which then shows one empty place at a time.
    int target;
    // What stands for it in the panel and in the hand, if not the part itself.
    Art token;
};

struct Assembly {
    // Up to three parts in each. The first part has target 1, and the last set has a single part.
    std::vector<std::vector<SetPart>> sets;
    PanelPlace panelPlace;
    Art scenery;
    Onlooker onlooker;
    // Joins the scene with the last part.
    Clip life;

    int partCount() const;
    Art whole() const;
};

Scene sceneOf(const Assembly&);

}
