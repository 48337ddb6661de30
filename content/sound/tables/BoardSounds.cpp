/*
 * Enters the spoken instructions and the sound effects of the board puzzles into the table. Each
 * instruction has a key and one sentence or two in English, Spanish, Portuguese and French, while
 * the effects are mixed in code and entered under a file path.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

// The unnamed namespace is needed: another table defines a function of the same name and
// parameters, and the two would clash at link time.
void addInstructions(SoundTable& table)
{
    // C++ takes designated initialisers only in the order of the members, so the languages must
    // stay in this order in every entry.
    table.instruction("turn_the_tiles",
        {.en = "Tap the tiles to turn them, and make the picture.",
            .es = "Toca las piezas para girarlas y forma el dibujo.",
            .pt = "Toque nas peças para girar e monte a figura.",
            .fr = "Touche les cases pour les tourner et refaire l'image."});
    table.instruction("find_the_twins",
        {.en = "Tap two that are the same.",
            .es = "Toca dos que sean iguales.",
            .pt = "Toque em dois que são iguais.",
            .fr = "Touche deux images pareilles."});
    // Here the two belong together without looking alike; find_the_twins asks for equal ones.
    table.instruction("find_the_partners",
        {.en = "Tap two that go together.",
            .es = "Toca dos que vayan juntos.",
            .pt = "Toque em dois que combinam.",
            .fr = "Touche deux images qui vont ensemble."});
    // The French asks for what has changed, the others for what is different.
    table.instruction("spot_the_difference",
        {.en = "Look at both pictures. Tap what is different!",
            .es = "Mira los dos dibujos. ¡Toca lo que es diferente!",
            .pt = "Olhe as duas figuras. Toque no que está diferente!",
            .fr = "Regarde les deux images. Touche ce qui a changé !"});
    // Names two conditions at once, the picture beside it and the color above it, so it fits a
    // grid with pictures along the side and colors along the top.
    table.instruction("color_grid",
        {.en = "Put each one next to its picture, under its color.",
            .es = "Pon cada uno junto a su dibujo, debajo de su color.",
            .pt = "Coloque cada um ao lado do seu desenho, embaixo da sua cor.",
            .fr = "Pose chacun à côté de son dessin, sous sa couleur."});
    // True only where the middle piece is the one to move; slide_the_strips leaves open which.
    table.instruction("slide_one_strip",
        {.en = "Slide the middle piece over, and make the picture.",
            .es = "Desliza la pieza del medio y forma el dibujo.",
            .pt = "Deslize a peça do meio e monte a figura.",
            .fr = "Fais glisser le morceau du milieu pour refaire l'image."});
    table.instruction("slide_the_strips",
        {.en = "Slide the pieces, and make the picture.",
            .es = "Desliza las piezas y forma el dibujo.",
            .pt = "Deslize as peças e monte a figura.",
            .fr = "Fais glisser les morceaux pour refaire l'image."});
    table.instruction("memory_cards",
        {.en = "Turn the cards over. Find two that are the same!",
            .es = "Da la vuelta a las cartas. ¡Busca dos iguales!",
            .pt = "Vire as cartas. Ache duas iguais!",
            .fr = "Retourne les cartes. Trouve deux cartes pareilles !"});
}

}

void addBoardSounds(SoundTable& table)
{
    addInstructions(table);
    table.effect("CommonSounds/Boards/turn.mp3", mix({click(700), bubble(520).after(0.04)}));
    table.effect("CommonSounds/Boards/flip.mp3", mix({rustle(0.12).gain(0.6), pop(620).after(0.08)}));
    // The last chord is held for 3 steps, so the phrase counts 1 + 1 + 1 + 3 = 6 steps, or 0.48 at
    // 0.08 each, well inside the 0.9.
    table.effect("CommonSounds/Boards/pair.mp3", phrase(Instrument::Celesta, "G5 C6 E6 C6+G6:3", 0.08).within(0.9));
}

}
