/*
 * Registers the piano game's keys, its scene sounds and its spoken instruction. Keys go in as
 * ordinary effects, while scene sounds go through add, which also takes a volume. Paths are built
 * from one shared folder string, and addPianoSounds runs the steps in turn.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

// This string is built during static initialisation, so the functions here must not be called from
// another file's static initialiser.
const std::string folder = "CommonSounds/PianoGame/";

// The keys "key1" to "key10" climb the scale of C from middle C.
void addKeys(SoundTable& table)
{
    // Raised before use, so C4 becomes key1 and E5 becomes key10. The order of the notes decides
    // the numbering.
    int number = 0;
    for (const char* note : {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5"}) {
        table.effect(folder + "Music/newkeys/key" + std::to_string(++number) + ".mp3",
            phrase(Instrument::Piano, note, 1.2).within(1.3));
    }
}

void addSceneSounds(SoundTable& table)
{
    // Named here because the star pop and the curtain are each registered under two paths, and the
    // ho is used three times in one laugh, at falling pitches.
    const Sound starPop = mix({pop(480), chime("C6 G6:2").gain(0.6)});
    const Sound curtain = mix({whoosh(), puff().after(0.3)});
    const Sound ho = call({.seconds = 0.26, .pitch = {150, 140, 110}, .vowels = "oou", .throat = 0.95, .breath = 0.15});
    // Names may include a subfolder, since they are placed between the folder and the extension:
    // "popstar" sits directly in PianoGame, "frame4sounds/popstar" one level down.
    const std::pair<const char*, Sound> sounds[]{
        {"popstar", starPop},
        {"frame1sounds/BubbleBurst1", bubble(620)},
        {"frame1sounds/Giggle", mix({laugh(380, "i"), bubbling(5, 0.5).gain(0.4)})},
        {"frame1sounds/Somersault", mix({slideWhistle(500, 1000, 0.5), bubbling(8, 0.7).gain(0.6)})},
        {"frame1sounds/Puff", mix({puff(), boing(260).after(0.15)})},
        {"frame2sounds/Ding1", chime("E6:4")},
        {"frame2sounds/CurtainsSfxhit", curtain},
        {"frame2sounds/changecolor", phrase(Instrument::Harp, "G5 B5 D6 G6:3", 0.05).within(0.8)},
        {"frame3sounds/WooHooCartoon3", wooHoo(400)},
        {"frame3sounds/WooHooCartoon4", wooHoo(270)},
        {"frame3sounds/PartyHorn1", partyHorn()},
        {"frame3sounds/WhistlingMan3",
            sequence({slideWhistle(1000, 1700, 0.22), slideWhistle(1600, 1050, 0.45)}, 0.07)},
        {"frame3sounds/Magic Swoosh", mix({whoosh(), sparkle().gain(0.7).after(0.2)})},
        {"frame4sounds/Xlyophone3", phrase(Instrument::Xylophone, "C5 E5 G5 E5 G5 C6:2", 0.08).within(1)},
        {"frame4sounds/HorseNeigh2", neigh()},
        {"frame4sounds/BirdChirp1", chirp(2600)},
        {"frame4sounds/Boing11", boing(220)},
        {"frame4sounds/CurtainsSfxhit", curtain},
        {"frame4sounds/popstar", starPop},
        {"frame5sounds/Sfx4", scatter(chime("A6").within(0.25), {.count = 4, .seconds = 0.45})},
        {"frame5sounds/EatingSwallowing4", sequence({chew(), gulp()}, 0.1)},
        {"frame5sounds/LaughMan3", laugh(170, "a")},
        {"frame5sounds/ArgghBoy1",
            call({.seconds = 0.6, .pitch = {300, 380, 330, 240}, .vowels = "aao", .throat = 1.3, .roughness = 0.3})},
        {"frame6sounds/Grasshay1", rustle(0.6)},
        {"frame6sounds/hohoho", sequence({ho.pitched(1.08), ho, ho.pitched(0.9)}, 0.08)},
        {"frame6sounds/SfxObjectDrop11", mix({knock(300), plop(260).gain(0.6)})},
    };
    // The game plays its scene sounds turned down, and the cow a little less so.
    constexpr double sceneVolume = 0.3;
    // The cow stays out of the list above because the loop gives each entry in it the same 0.3.
    constexpr double cowVolume = 0.5;
    for (const auto& [name, sound] : sounds)
        table.add(folder + name + ".mp3", SoundKind::Effect, sound, sceneVolume);
    table.add(folder + "frame5sounds/CowMooing2.mp3", SoundKind::Effect, moo(), cowVolume);
}

}

void addPianoSounds(SoundTable& table)
{
    addKeys(table);
    addSceneSounds(table);
    table.instruction("play_the_piano",
        {.en = "Play the piano!", .es = "¡Toca el piano!", .pt = "Toque o piano!", .fr = "Joue du piano !"});
}

}
