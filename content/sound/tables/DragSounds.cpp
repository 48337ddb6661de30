#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

void addInstructions(SoundTable& table)
{
    table.instruction("shadow_match",
        {.en = "Put each one on its shadow.",
            .es = "Pon cada uno sobre su sombra.",
            .pt = "Coloque cada um na sua sombra.",
            .fr = "Pose chaque image sur son ombre."});
    table.instruction("shadow_match_in_order",
        {.en = "Put them on their shadows, one after another.",
            .es = "Ponlos sobre sus sombras, uno tras otro.",
            .pt = "Coloque nas sombras, um depois do outro.",
            .fr = "Pose les images sur leur ombre, l'une après l'autre."});
}

void addEffects(SoundTable& table)
{
    table.effect("CommonSounds/Sfx/SfxWindChime4.mp3", chime("A5 E6 C#6 A6:3"));
    table.effect("CommonSounds/Sfx/SfxWindChime16.mp3", chime("G6 D6 E6 B5 G6:3"));
    table.effect("CommonSounds/emotions/UhohLady1.mp3", uhOh());
    table.effect(
        "CommonSounds/Brushing&Cleaning/Bubble Drop Effect.mp3", mix({plop(320), bubbling(8, 0.7).after(0.12)}));

    std::string const mixing = "CommonSounds/MysticalMixing/MysticalMixing_";
    table.effect(mixing + "Water Flow Pour.mp3", pour(1.5));
    table.effect(mixing + "Bubble Popv1 Rise.mp3",
        sequence({bubble(300), bubble(380), bubble(470), bubble(580), bubble(720), pop(700)}));
    table.loop(mixing + "Liquid Stirring.mp3", mix({slosh(), slosh().pitched(1.12).after(0.6)}).looped(1.2));
    table.effect(mixing + "Magical Appearance.mp3", magic());
}

}

void addDragSounds(SoundTable& table)
{
    addInstructions(table);
    addEffects(table);
}

}
