/*
 * Adds the instructions and sounds for games of drawing lines, dots and mazes, and those for a
 * game of running and jumping. The instructions carry four wordings under a short key, while the
 * effects are filed by path. The public function adds the drawing part first and then its own
 * rows, but no row needs another to be there.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

void addDrawingSounds(SoundTable& table)
{
    // Tells the child to start at number one, so it fits only numbered dots. The next row leaves
    // numbers out and promises a picture instead.
    table.instruction("dot_to_dot",
        {.en = "Join the dots, starting at number one.",
            .es = "Une los puntos, empezando por el uno.",
            .pt = "Ligue os pontos, começando pelo um.",
            .fr = "Relie les points, en partant du numéro un."});
    table.instruction("join_the_dots",
        {.en = "Go from dot to dot, and see what appears!",
            .es = "Ve de punto en punto, ¡y mira qué aparece!",
            .pt = "Vá de ponto em ponto e veja o que aparece!",
            .fr = "Va de point en point, et regarde ce qui apparaît !"});
    // Asks for the whole way around, so it suits closed outlines and not a path with two ends.
    table.instruction("trace_the_shape",
        {.en = "Follow the path with your finger, all the way around.",
            .es = "Sigue el camino con el dedo y da toda la vuelta.",
            .pt = "Siga o caminho com o dedo e dê a volta toda.",
            .fr = "Suis le chemin avec ton doigt, et fais tout le tour."});
    // The two maze rows differ only in what waits at the end, because the wording has to name what
    // the child sees there.
    table.instruction("maze_to_the_food",
        {.en = "Draw the way to the food.",
            .es = "Dibuja el camino hasta la comida.",
            .pt = "Desenhe o caminho até a comida.",
            .fr = "Trace le chemin jusqu'au repas."});
    table.instruction("maze_to_the_prize",
        {.en = "Draw the way to the prize.",
            .es = "Dibuja el camino hasta el premio.",
            .pt = "Desenhe o caminho até o prêmio.",
            .fr = "Trace le chemin jusqu'au cadeau."});
    // The first of six rows for joining pairs with a line. They differ in what links the two:
    // sameness, shadow, color, shape, food or simply belonging together.
    table.instruction("line_to_the_same",
        {.en = "Draw a line to the one that is the same.",
            .es = "Une con una línea los que son iguales.",
            .pt = "Ligue os que são iguais.",
            .fr = "Relie les images qui sont pareilles."});
    table.instruction("line_to_the_shadow",
        {.en = "Draw a line from each one to its shadow.",
            .es = "Une cada uno con su sombra.",
            .pt = "Ligue cada um à sua sombra.",
            .fr = "Relie chaque image à son ombre."});
    table.instruction("line_to_the_color",
        {.en = "Draw a line from each one to its color.",
            .es = "Une cada uno con su color.",
            .pt = "Ligue cada um à sua cor.",
            .fr = "Relie chaque image à sa couleur."});
    table.instruction("line_to_the_shape",
        {.en = "Draw a line from each one to its shape.",
            .es = "Une cada uno con su forma.",
            .pt = "Ligue cada um à sua forma.",
            .fr = "Relie chaque image à sa forme."});
    table.instruction("line_to_the_food",
        {.en = "Draw a line from each animal to its food.",
            .es = "Une cada animal con su comida.",
            .pt = "Ligue cada animal à sua comida.",
            .fr = "Relie chaque animal à son repas."});
    // The most general of the six, for pairs whose link the other rows don't name.
    table.instruction("line_to_the_partner",
        {.en = "Draw a line between the ones that go together.",
            .es = "Une los que van juntos.",
            .pt = "Ligue os que combinam.",
            .fr = "Relie les images qui vont ensemble."});

    // The four effects below share this folder, so a change here moves all of them.
    const std::string folder = "CommonSounds/Tracing/";
    // Cut to 0.12 seconds, so that steps made in quick succession don't blur into each other.
    table.effect(folder + "step.mp3", bubble(620).within(0.12));
    table.effect(folder + "lift.mp3", click(700));
    // Six notes of 0.11 seconds take 0.66, which leaves a short tail before the limit of 0.75. The
    // tune climbs from C5 to A5 and comes back to E5, so it can be repeated without sounding
    // finished.
    table.effect(folder + "drawing.mp3", phrase(Instrument::Kalimba, "C5 E5 G5 A5 G5 E5", 0.11).within(0.75));
    // Climbs through a C major chord to a long top note, which makes a found pair sound complete,
    // unlike the drawing tune above.
    table.effect(folder + "pair.mp3", chime("C6 E6 G6 C7:3").within(0.7));
}

}

void addTraceSounds(SoundTable& table)
{
    addDrawingSounds(table);
    // The path must stay exactly as it is, with its ampersand, spaces and dash, since it is the
    // key of the row.
    table.effect("CommonSounds/Brushing&Cleaning/Cartoon Jump- 1st edited.mp3", boing(280).within(0.4));
    table.effect("CommonSounds/Sfx/SfxWindChime3.mp3", chime("B5 E6:3").within(0.6));
    table.instruction("run_and_jump",
        {.en = "Tap to jump!", .es = "¡Toca para saltar!", .pt = "Toque para pular!", .fr = "Touche pour sauter !"});
    // Names bubbles as the things to tap, so it doesn't suit a run in which something else flies
    // by.
    table.instruction("catch_on_the_run",
        {.en = "Tap the bubbles as they fly by!",
            .es = "¡Toca las burbujas que pasan volando!",
            .pt = "Toque nas bolhas que passam voando!",
            .fr = "Touche les bulles qui passent !"});
}

}
