/*
 * Registers spoken instructions for finding, cooking, odd-one-out and counting games. Each call
 * pairs a key with the same request in English, Spanish, Portuguese and French, and nothing is
 * computed. The languages are designated initialisers, so they must stay in the order in which the
 * struct declares them. A request that changes has to be reworded in all four.
 */
#include "sound/tables/Tables.h"

namespace content {

void addFindingSounds(SoundTable& table)
{
    table.instruction("find_the_picture",
        {.en = "Look at the picture. Can you find the same one?",
            .es = "Mira el dibujo. ¿Encuentras uno igual?",
            .pt = "Olhe a figura. Consegue achar uma igual?",
            .fr = "Regarde l'image. Tu trouves la même ?"});
    // Spanish and French use a singular pronoun, so the lines fit one sleeper at a time, whatever
    // the English "them" suggests.
    table.instruction("wake_them_up",
        {.en = "Who is in the picture? Tap to wake them up!",
            .es = "¿Quién está en el dibujo? ¡Tócalo para despertarlo!",
            .pt = "Quem está na figura? Toque para acordar!",
            .fr = "Qui est sur l'image ? Touche-le pour le réveiller !"});
    table.instruction("fill_the_order",
        {.en = "What does your friend want? Put it in the basket.",
            .es = "¿Qué quiere tu amigo? Ponlo en la cesta.",
            .pt = "O que o seu amigo quer? Coloque na cesta.",
            .fr = "Que veut ton ami ? Mets-le dans le panier."});
    // This entry and the next two share one sentence pattern in which only the dish and the vessel
    // change. Soup goes with the pot, salad with the bowl and smoothie with the blender, so a new
    // dish needs both words in each language.
    table.instruction("cook_a_soup",
        {.en = "Let's make soup! Put what the cook wants in the pot.",
            .es = "¡Hagamos sopa! Pon en la olla lo que pide el cocinero.",
            .pt = "Vamos fazer sopa! Coloque na panela o que o cozinheiro pede.",
            .fr = "On fait une soupe ! Mets dans la marmite ce que le chef demande."});
    table.instruction("toss_a_salad",
        {.en = "Let's make a salad! Put what the cook wants in the bowl.",
            .es = "¡Hagamos ensalada! Pon en el bol lo que pide el cocinero.",
            .pt = "Vamos fazer salada! Coloque na tigela o que o cozinheiro pede.",
            .fr = "On fait une salade ! Mets dans le saladier ce que le chef demande."});
    table.instruction("blend_a_smoothie",
        {.en = "Let's make a smoothie! Put what the cook wants in the blender.",
            .es = "¡Hagamos un batido! Pon en la batidora lo que pide el cocinero.",
            .pt = "Vamos fazer vitamina! Coloque no liquidificador o que o cozinheiro pede.",
            .fr = "On fait un jus ! Mets dans le mixeur ce que le chef demande."});
    table.instruction("odd_by_picture",
        {.en = "One is different. Tap it!",
            .es = "Uno es diferente. ¡Tócalo!",
            .pt = "Um é diferente. Toque nele!",
            .fr = "Il y en a un qui est différent. Touche-le !"});
    // Unlike the other two odd_by entries, this one tells the child which trait to look for.
    table.instruction("odd_by_color",
        {.en = "One has a different color. Tap it!",
            .es = "Uno es de otro color. ¡Tócalo!",
            .pt = "Um é de outra cor. Toque nele!",
            .fr = "Il y en a un d'une autre couleur. Touche-le !"});
    table.instruction("odd_by_kind",
        {.en = "Which one does not belong? Tap it!",
            .es = "¿Cuál no va con los demás? ¡Tócalo!",
            .pt = "Qual não combina com os outros? Toque nele!",
            .fr = "Lequel ne va pas avec les autres ? Touche-le !"});
    // The key speaks of things, but the lines name dots, so the speech fits only a picture that
    // shows dots.
    table.instruction("count_the_things",
        {.en = "Count the dots. Tap the card with just as many!",
            .es = "Cuenta los puntos. ¡Toca la tarjeta con la misma cantidad!",
            .pt = "Conte as bolinhas. Toque no cartão com a mesma quantidade!",
            .fr = "Compte les points. Touche la carte où il y en a autant !"});
}

}
