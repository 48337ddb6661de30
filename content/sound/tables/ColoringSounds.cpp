/*
 * Enters the spoken instructions of the coloring activities into the table, in English, Spanish,
 * Portuguese and French. Most open by having a color or a brush picked and then name the gesture,
 * whether tapping, sliding or painting. The gesture is what tells similar entries apart, so a key
 * has to match how its scene is played.
 */
#include "sound/tables/Tables.h"

namespace content {

void addColoringSounds(SoundTable& table)
{
    table.instruction("color_the_page",
        {.en = "Pick a color, and paint the picture!",
            .es = "¡Elige un color y pinta el dibujo!",
            .pt = "Escolha uma cor e pinte o desenho!",
            .fr = "Choisis une couleur et colorie le dessin !"});
    // The color is matched through a number, so the colors need numbers as well as the areas.
    table.instruction("color_by_number",
        {.en = "Pick a color, then tap the same number.",
            .es = "Elige un color y toca el mismo número.",
            .pt = "Escolha uma cor e toque no mesmo número.",
            .fr = "Choisis une couleur, puis touche le même chiffre."});
    // Needs a small model flag in view and a button to finish. English and French call that button
    // a check mark, Spanish and Portuguese a "done" button.
    table.instruction("color_the_flag",
        {.en = "Paint the flag like the little one. Then tap the check mark.",
            .es = "Pinta la bandera como la pequeña. Luego toca el botón de listo.",
            .pt = "Pinte a bandeira igual à pequena. Depois toque no botão de pronto.",
            .fr = "Colorie le drapeau comme le petit. Puis touche la coche."});
    // The finger slides across many squares in one stroke, unlike tap_to_color, where each part is
    // tapped.
    table.instruction("fill_the_pixels",
        {.en = "Pick a color, and slide over its squares.",
            .es = "Elige un color y pasa el dedo por sus cuadritos.",
            .pt = "Escolha uma cor e passe o dedo nos quadradinhos.",
            .fr = "Choisis une couleur et glisse ton doigt sur ses cases."});
    // "White" stands for not yet colored, so the parts must start out white.
    table.instruction("tap_to_color",
        {.en = "Pick a color, and tap the white parts.",
            .es = "Elige un color y toca las partes blancas.",
            .pt = "Escolha uma cor e toque nas partes brancas.",
            .fr = "Choisis une couleur et touche les parties blanches."});
    // The dots show their color beforehand, and the child matches it; in tap_to_color the choice
    // is free.
    table.instruction("tap_same_color",
        {.en = "Pick a color, then tap the dots of that color.",
            .es = "Elige un color y toca los puntos de ese color.",
            .pt = "Escolha uma cor e toque nas bolinhas dessa cor.",
            .fr = "Choisis une couleur, puis touche les points de cette couleur."});
    // Promises a hidden figure that shows only when everything is colored.
    table.instruction("color_to_find",
        {.en = "Who is hiding? Color them all to find out!",
            .es = "¿Quién se esconde? ¡Píntalo todo y verás!",
            .pt = "Quem está escondido? Pinte tudo para descobrir!",
            .fr = "Qui se cache ? Colorie tout pour le savoir !"});
    table.instruction("tap_the_nails",
        {.en = "Pick a color, and tap the nails.",
            .es = "Elige un color y toca las uñas.",
            .pt = "Escolha uma cor e toque nas unhas.",
            .fr = "Choisis une couleur et touche les ongles."});
    // The same nails as in tap_the_nails, but painted with a brush instead of tapped.
    table.instruction("brush_the_nails",
        {.en = "Take a brush, and paint every nail.",
            .es = "Coge un pincel y pinta todas las uñas.",
            .pt = "Pegue um pincel e pinte todas as unhas.",
            .fr = "Prends un pinceau et peins tous les ongles."});
    // Names no object, so it can serve any set of things; the Spanish, Portuguese and French say
    // "everything".
    table.instruction("brush_them_all",
        {.en = "Take a brush, and paint them all!",
            .es = "¡Coge un pincel y píntalo todo!",
            .pt = "Pegue um pincel e pinte tudo!",
            .fr = "Prends un pinceau et peins tout !"});
}

}
