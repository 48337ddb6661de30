/*
 * Builds a stock of short sounds in four groups and files each one as an effect under a path made
 * from its name. The groups only divide the list for the reader, since the paths don't show them.
 * Names must therefore be unique across all four. Other tables look these sounds up by path, so a
 * renamed sound must be renamed there too.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;
using enum Instrument;

namespace {

using Stock = std::vector<std::pair<const char*, Sound>>;

Stock everydayStock()
{
    // Repeats are counted with the first sound included, the second number being the seconds
    // between starts: the knocks fall at 0, 0.17 and 0.34. In the snip, the click that closes the
    // blades comes 0.08 after each rip, at 0.08 and 0.30.
    return {
        {"applause", applause(1.8)},
        {"balloon_pop", balloonPop()},
        {"boing", boing(200)},
        {"brush", rub(3200)},
        {"bubbles", bubbling(10, 0.7)},
        {"cheer", yay(350)},
        {"chew", chew()},
        {"crack", crack()},
        {"giggle", giggle()},
        {"knock", knock(260).repeated(3, 0.17)},
        {"magic", magic()},
        {"plop", plop(300)},
        {"pop", pop(480)},
        {"pour", pour(1.2)},
        {"puff", puff()},
        {"rub", rub(1300)},
        {"rustle", rustle(0.5)},
        {"slide_up", slideWhistle(450, 1200, 0.5)},
        {"snip", mix({rip(0.09).gain(0.6), click(2400).after(0.08)}).repeated(2, 0.22)},
        {"sparkle", sparkle()},
        {"splash", splash()},
        {"whoosh", whoosh()},
    };
}

Stock vehicleStock()
{
    // The helicopter has no generator of its own. It is low noise whose flutter gives the beat of
    // the rotor, and its level ends at 0 so that it doesn't break off.
    return {
        {"engine", engine({45, 70, 115, 95, 60}, 1.3)},
        {"helicopter", noise({.seconds = 1.4, .centre = {420}, .level = {0.4, 1, 1, 0}, .flutter = {13, 0.95}})},
        {"horn", carHorn()},
        {"siren", siren()},
        {"train_whistle", trainWhistle()},
    };
}

Stock instrumentStock()
{
    // The last number of a phrase is the length of one unit in seconds, and a plus sign sounds
    // notes together. The piano plays 3 + 5 = 8 units of 0.13, about 1.04 seconds, so the limit of
    // 1.3 leaves room for the last chord to ring.
    return {
        {"bell", phrase(TubularBells, "E5:2 C5:6", 0.18).within(1.6)},
        {"drum", phrase(DrumKit, "D2 D2 D2 D3 D3 B2:2 D2+C#3:2", 0.11).within(1.2)},
        {"flute", phrase(Flute, "G5 A5 B5 D6:3", 0.14).within(1.2)},
        {"guitar", phrase(Guitar, "C3 G3 C4 E4 G4 C3+G3+C4+E4+C5:8", 0.09).within(1.4)},
        {"piano", phrase(Piano, "C5 E5 G5 C4+E5+C6:5", 0.13).within(1.3)},
        {"trumpet", phrase(Trumpet, "G4 G4 G4 C5:4", 0.13).within(1.2)},
        {"violin", phrase(Violin, "A4 C#5 E5 A5:3", 0.19).within(1.4)},
        {"xylophone", phrase(Xylophone, "C5 D5 E5 F5 G5 A5 B5 C6:2", 0.07).within(1.1)},
    };
}

Stock animalStock()
{
    // Related animals share a generator and differ in pitch: the bear roars at 85 and the lion at
    // 125, and the mouse is the chick's chirp raised by 1.4.
    return {
        {"bear", roar(85)},
        {"bee", buzz()},
        {"bird", phrase(Bird, "C4:3 D4:2 B3:4", 0.13).within(1.3)},
        {"cat", meow()},
        {"chick", chirp(2900)},
        {"cow", moo()},
        {"dog", bark(300)},
        {"duck", quack()},
        {"elephant", elephantTrumpet()},
        {"frog", croak()},
        {"goat", bleat(390)},
        {"hen", cluck()},
        {"horse", neigh()},
        {"lion", roar(125)},
        {"monkey", monkeyChatter()},
        {"mouse", chirp(2900).pitched(1.4)},
        {"owl", hoot()},
        {"pig", oink()},
        {"rooster", crow()},
        {"sheep", bleat(270)},
        {"snake", noise({.seconds = 0.9, .centre = {5000, 6000}, .sharpness = 2, .level = {0.2, 1, 0.8, 0}})},
    };
}

}

// For any recipe to use: a frame labelled "PS_Stock/cow" plays "CommonSounds/Stock/cow.mp3".
void addStockSounds(SoundTable& table)
{
    // The name is a plain character pointer, so the path has to start as a std::string for the
    // pieces to be joined.
    for (const auto& stock : {everydayStock(), vehicleStock(), instrumentStock(), animalStock()}) {
        for (const auto& [name, sound] : stock)
            table.effect(std::string("CommonSounds/Stock/") + name + ".mp3", sound);
    }
}

}
