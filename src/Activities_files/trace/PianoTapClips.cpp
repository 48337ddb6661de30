/*
 * Looks a clip up by name in a fixed table and makes it answer taps with an animation and sounds.
 * Both entry points end in `arm`, which rests the animation on frame 1 and listens for the tap. A
 * tap on a resting animation sets up the sounds and the return to rest, and only then starts
 * playback. The listener works on its own copy of the reaction.
 */
#include "Activities_files/trace/PianoTapClips.h"

#include "Activities_files/trace/PianoSceneSound.h"
#include "runtime/Clip.h"

#include <map>

namespace plinkwood {

namespace {

// A sound starts at the tap, unless it waits for a label or a frame.
struct Cue {
    // Copying a cue copies only this pointer, so the text must outlive the listeners. The table's
    // literals do, and a caller of `armPianoCloud` must see to the same.
    const char* sound;
    std::string_view label;
    std::optional<int> frame;
    double volume = pianoSceneVolume;
};

struct Reaction {
    std::vector<Cue> cues;
    // Frame 1 is the resting picture, so playback normally begins just after it; `cow3_TAP` begins
    // at 1.
    int firstFrame = 2;
};

const std::map<std::string, Reaction> reactions{
    {"popstar", {{{"popstar"}}}},
    {"swimmer1", {{{"frame1sounds/Giggle"}}}},
    {"swimmer2", {{{"frame1sounds/Somersault"}}}},
    {"swimmer3", {{{"frame1sounds/Puff"}}}},
    {"soswotbcvsc1cow_TAP", {{{"frame3sounds/WooHooCartoon4"}}}},
    {"soswotbcvsc1giraffe_TAP", {{{"frame3sounds/WooHooCartoon3"}}}},
    {"soswotbcvsc1lion_TAP", {{{"frame3sounds/PartyHorn1"}}}},
    {"soswotbcvsc1pig_TAP", {{{"frame3sounds/WhistlingMan3"}}}},
    {"soswotbcvsc1cloud1_TAP", {{{"frame3sounds/Magic Swoosh"}}}},
    {"soswotbcvsc1cloud1", {{{"frame3sounds/Magic Swoosh"}}}},
    {"humptydumptysc2house_TAP", {{{"frame4sounds/Xlyophone3"}}}},
    {"humptydumptysc2hourse_TAP", {{{"frame4sounds/HorseNeigh2"}}}},
    {"humptydumptysc2cha_TAP",
        {{{"frame4sounds/BirdChirp1", "PS_3_BirdChirp1"}, {"frame4sounds/Boing11", "PS_4_Boing11"}}}},
    {"bottles", {{{"frame5sounds/Sfx4", "PS_11_Sfx4"}}}},
    {"mcd_TAP", {{{"frame5sounds/EatingSwallowing4", "PS_5_EatingSwallowing4"}}}},
    {"cow1_TAP", {{{"frame5sounds/LaughMan3", "PS_9_LaughMan3"}}}},
    {"cow2_TAP", {{{"frame5sounds/ArgghBoy1", "PS_6_ArgghBoy1"}}}},
    {"cow3_TAP",
        {.cues = {{.sound = "frame5sounds/CowMooing2", .label = "PS_2_CowMooing2", .volume = 0.5}}, .firstFrame = 1}},
    {"jingleSc1Tree1", {{{"frame6sounds/Grasshay1"}}}},
    {"jingleSc1Iceman", {{{.sound = "frame6sounds/hohoho", .frame = 44}}}},
};

void prepare(Scope& scope, Clip& animation, const Cue& cue)
{
    auto play = [&scope, cue] { playPianoSceneSound(scope, cue.sound, cue.volume); };
    // A label wins over a frame number, and a label that the animation lacks leaves the cue
    // silent. With neither, the sound plays at once: `popstar` sounds at the tap,
    // `jingleSc1Iceman` at frame 44.
    if (auto frame = cue.label.empty() ? cue.frame : animation.frameOf(cue.label))
        scope.onceAtFrame(animation, *frame, play);
    else if (cue.label.empty())
        play();
}

void arm(Scope& scope, Clip& target, Clip& animation, const Reaction& reaction)
{
    animation.gotoAndStop(1);
    scope.on(target, Touch::Tap, [&scope, &target, &animation, reaction] {
        // Taps during the run are dropped, or the cues would be set up again and sound twice.
        if (animation.isPlaying())
            return;
        for (const Cue& cue : reaction.cues)
            prepare(scope, animation, cue);
        scope.onceAtLastFrame(animation, [&target, &animation] {
            animation.gotoAndStop(1);
            target.gotoAndStop(1);
        });
        animation.gotoAndPlay(reaction.firstFrame);
    });
}

}

void armPianoTapClip(Scope& scope, Clip& clip)
{
    if (auto entry = reactions.find(clip.name()); entry != reactions.end())
        arm(scope, clip, clip, entry->second);
}

void armPianoCloud(Scope& scope, Clip& cloud, Clip& burst, const char* sound)
{
    cloud.gotoAndPlay(1);
    arm(scope, cloud, burst, {{{sound}}});
}

}
