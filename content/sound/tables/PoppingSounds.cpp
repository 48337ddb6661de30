/*
 * Adds the spoken instructions, effects and one voice line for games about popping and catching.
 * Instructions are filed under a short key with a wording in each of four languages, while effects
 * and voices are filed under the full path of the sound they provide. The rows don't depend on
 * each other, so their order here is free.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

void addPoppingSounds(SoundTable& table)
{
    // Kept in a variable because two instructions share it: the plain one, and the one for pop-it
    // boards that has a sound of its own as well.
    const Wording popTheBalloons{.en = "Tap the balloons. Pop them all!",
        .es = "Toca los globos. ¡Explótalos todos!",
        .pt = "Toque nos balões. Estoure todos!",
        .fr = "Touche les ballons. Éclate-les tous !"};
    table.instruction("pop_the_balloons", popTheBalloons);
    // A pop-it board calls out its own name during the chime.
    table.instruction(
        "pop_it_balloons", popTheBalloons, mix({chime("C5 E5 G5 C6:2").gain(0.25), silence(1.1)}).within(1.1));
    // These bubbles burst, so the Spanish and Portuguese wordings use words for bursting. The
    // bubbles of the toys below are pressed in, and their wordings say so; keep the two apart when
    // translating.
    table.instruction("pop_the_bubbles",
        {.en = "Touch the bubbles, and make them pop!",
            .es = "¡Toca las burbujas y hazlas explotar!",
            .pt = "Toque nas bolhas para estourar!",
            .fr = "Touche les bulles pour les éclater !"});
    table.instruction("catch_them",
        {.en = "There they go! Tap them, and catch them all.",
            .es = "¡Ahí van! Tócalos y atrápalos a todos.",
            .pt = "Lá vão eles! Toque e pegue todos.",
            .fr = "Les voilà ! Touche-les pour tous les attraper."});
    table.instruction("catch_the_animals",
        {.en = "Tap the animals, and catch them all!",
            .es = "¡Toca a los animales y atrápalos a todos!",
            .pt = "Toque nos bichinhos e pegue todos!",
            .fr = "Touche les animaux pour tous les attraper !"});
    table.instruction("build_and_pop",
        {.en = "Put the toy together. Then pop the bubbles!",
            .es = "Monta el juguete. ¡Luego aprieta las burbujas!",
            .pt = "Monte o brinquedo. Depois aperte as bolhas!",
            .fr = "Assemble le jouet. Puis appuie sur les bulles !"});
    // Names the first piece, so it fits only a toy whose pieces are numbered from one. The wording
    // of build_and_pop promises no order.
    table.instruction("build_in_order_and_pop",
        {.en = "Put the pieces in, starting with number one. Then pop!",
            .es = "Pon las piezas, empezando por el uno. ¡Luego aprieta!",
            .pt = "Coloque as peças, começando pelo um. Depois aperte!",
            .fr = "Pose les pièces, en commençant par le un. Puis appuie !"});
    // Here the color decides where a piece belongs, so the wording mentions neither numbers nor
    // order.
    table.instruction("fill_and_pop",
        {.en = "Fill each hole with its color. Then pop the bubbles!",
            .es = "Llena cada hueco con su color. ¡Luego aprieta las burbujas!",
            .pt = "Encha cada buraco com a sua cor. Depois aperte as bolhas!",
            .fr = "Remplis chaque trou avec sa couleur. Puis appuie sur les bulles !"});
    table.instruction("splash_the_paint",
        {.en = "Tap the balloons, and splash the paint!",
            .es = "¡Toca los globos y salpica la pintura!",
            .pt = "Toque nos balões e espalhe a tinta!",
            .fr = "Touche les ballons pour faire gicler la peinture !"});

    // The pop starts at once and the chime 0.08 seconds later at less than half its level, so the
    // burst is heard first and the reward after it.
    table.effect("CommonSounds/Popping/balloon.mp3", mix({balloonPop(), chime("G5 C6 E6:2").gain(0.45).after(0.08)}));
    table.effect("CommonSounds/Popping/bubble.mp3", mix({pop(520), bubbling(5, 0.4).gain(0.6).after(0.08)}));
    // The chime waits 0.2 seconds, so that the swing of the net is heard before the catch.
    table.effect("CommonSounds/Popping/net.mp3", mix({whoosh().gain(0.6), chime("C6 E6 G6:2").after(0.2)}));
    table.effect("CommonSounds/Pop_And_Color/WATRImpt_WATER_Water_Balloon_Splash_on_Grass_x6Edited.mp3",
        mix({balloonPop().gain(0.7), splash().after(0.02)}));
    // An English recording only, as the "en" in the path says, so it takes one text and a language
    // rather than a Wording.
    table.voice("CommonSounds/zz_Games/en/PopIt.mp3", spoken("en", "Pop it!", Manner::Delighted));
}

}
