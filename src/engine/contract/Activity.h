#pragma once

#include "runtime/Forward.h"

#include <string>
#include <string_view>

namespace plinkwood {

// The names by which the engine and the activities find each other's things on the stage.
namespace StageChild {
inline constexpr auto hand = "handTutorial";
inline constexpr auto back = "actHome";
inline constexpr auto next = "ActSkip";
// The engine makes no such button, but the end of a game hides it if it is there.
inline constexpr auto previous = "ActPre";
}

namespace StageEvent {
// The child has finished. The engine hears the first one after loadGame has returned.
inline constexpr auto backFromAct = "backFromAct";
// Stops the engine's moving hand where it stands.
inline constexpr auto stopHandTween = "stopHandTween";
}

// Paths in the asset tree; an empty one is silence.
struct GameSounds {
    std::string right;
    std::string wrong;
    std::string final;
};

// What the engine hands to an activity. The three roots lie at the stage's origin, unscaled.
struct GameSetup {
    // Its child `mainAct`, if it has one, is centred and scaled to 101% of the stage's height.
    Ref<Clip> activityRoot;
    // Hidden; holds `tapAnim`, on frame 1.
    Ref<Clip> starRoot;
    // Holds `hand_exp`.
    Ref<Clip> handRoot;
    // The catalogue's number for the game. What it counts is up to the class.
    int n = 0;
    GameSounds sounds;
    // 0 asks the sliding puzzle for its guided start.
    int tutorialStart = 1;
    // Counts the game in the progress record, for a class that has no end of its own and so never sends
    // "backFromAct". The engine counts every other game itself.
    Callback gameCompleted;
};

// Plays one game, on movies that the engine has loaded and laid out.
class Activity {
public:
    virtual ~Activity() = default;

    // Called once, straight after construction. Back and Next do not exist yet.
    virtual void loadGame(const GameSetup&) = 0;
    // Called once, in any state, when the movies are off the stage and stopped. Nothing of the activity acts after it.
    virtual void removeAllStuff() = 0;
};

// A line of the registry. The voice code is "en", "es", "pt", "fr" or "blank".
struct ActivityClass {
    std::string_view name;
    std::unique_ptr<Activity> (*create)(Stage&, std::string voiceCode);
};

template<typename T>
ActivityClass activityClass(std::string_view name)
{
    return {name, [](Stage& stage, std::string voiceCode) -> std::unique_ptr<Activity> {
                return std::make_unique<T>(stage, std::move(voiceCode));
            }};
}

}
