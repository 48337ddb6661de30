/*
 * Taps the keys of a toy piano, a bubble and then the toys of each scene, and judges each tap by
 * the sound it brings. The table says where a toy is and what it sounds like, so a further toy
 * needs only another entry. The scene is changed by the piano's own music buttons, whose music is
 * checked in the same way.
 */
#include "playtest/Player.h"

namespace plinkwood {

namespace {

constexpr int keyCount = 10;

struct Toy {
    // Both the frame of the scene clip and the number of the music button that leads to it.
    int scene;
    // From the scene down.
    std::vector<const char*> path;
    const char* sound;
};

constexpr auto bus = "soswotbcvsc1bus_INNER";
constexpr auto seats = "soswotbcvsc1bus_MULTI";

// Toys of one scene stand together, since each change of scene between neighbours costs another
// tap on a music button.
const std::vector<Toy> toys{
    {1, {"swimmer1"}, "Giggle"},
    {1, {"swimmer2"}, "Somersault"},
    {1, {"swimmer3"}, "Puff"},
    {2, {"cloud"}, "frame2sounds/CurtainsSfxhit"},
    {2, {"airballoon"}, "changecolor"},
    {3, {bus, seats, "soswotbcvsc1cow_TAP"}, "WooHooCartoon4"},
    {3, {bus, seats, "soswotbcvsc1giraffe_TAP"}, "WooHooCartoon3"},
    {3, {bus, seats, "soswotbcvsc1lion_TAP"}, "PartyHorn1"},
    {3, {bus, seats, "soswotbcvsc1pig_TAP"}, "WhistlingMan3"},
    {3, {"soswotbcvsc1cloud1_TAP"}, "Magic Swoosh"},
    {3, {"soswotbcvsc1cloud1"}, "Magic Swoosh"},
    {4, {"scene2_64", "humptydumptysc2house_TAP"}, "Xlyophone3"},
    {4, {"scene2_64", "humptydumptysc2hourse_TAP"}, "HorseNeigh2"},
    {4, {"scene2_64", "cloud1"}, "frame4sounds/CurtainsSfxhit"},
    {4, {"scene2_64", "cloud2"}, "frame4sounds/popstar"},
    {4, {"scene2_64", "cloud3"}, "frame4sounds/CurtainsSfxhit"},
    {4, {"scene2_64", "cloud4"}, "frame4sounds/CurtainsSfxhit"},
    {4, {"humptydumptysc2cha_TAP"}, "Boing11"},
    {5, {"bottles"}, "Sfx4"},
    {5, {"mcd_TAP"}, "EatingSwallowing4"},
    {5, {"cow1_TAP"}, "LaughMan3"},
    {5, {"cow2_TAP"}, "ArgghBoy1"},
    {5, {"cow3_TAP"}, "CowMooing2"},
    {6, {"jingleSc1Tree1"}, "Grasshay1"},
    {6, {"jingleSc1Iceman"}, "hohoho"},
    {6, {"jingleSc1House1"}, "SfxObjectDrop11"},
    {6, {"jingleSc1House2"}, "SfxObjectDrop11"},
    {6, {"popstar"}, "PianoGame/popstar"},
};

// Counts from what has been heard so far, so toys may share a sound, as the two houses do. If it
// was heard twice before, the wait is for exactly three.
void tapAndHear(Player& player, Clip& clip, const std::string& sound)
{
    int before = player.timesHeard(sound);
    player.tap(clip);
    player.waitUntil(
        sound, [&] { return player.timesHeard(sound) == before + 1; }, 3s);
}

}

void playPiano(Player& player)
{
    Clip& piano = player.child("piano");
    for (int number = 1; number <= keyCount; ++number)
        tapAndHear(player, piano.require(numbered("key", number)), numbered("newkeys/key", number, ".mp3"));
    player.midway();
    tapAndHear(player, player.child("b5"), "BubbleBurst1");
    // Until the other bubbles have risen past the swimmers.
    player.wait(5s);

    for (const Toy& toy : toys) {
        if (player.scene().currentFrame() != toy.scene)
            tapAndHear(player, piano.require(numbered("music", toy.scene)), numbered("newmusic/music", toy.scene));
        // Each name is looked up inside the clip found before it: the cow is sought in the seats,
        // and the seats in the bus.
        Clip* clip = &player.scene();
        for (const char* name : toy.path)
            clip = &clip->require(name);
        tapAndHear(player, *clip, toy.sound);
    }
}

}
