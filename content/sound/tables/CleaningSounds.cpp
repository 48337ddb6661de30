/*
 * Enters the spoken instructions for washing, grooming and scrubbing into the table, in English,
 * Spanish, Portuguese and French. The keys fall into groups by prefix: bath, groom, scrub and
 * wash. Several sentences take for granted what an earlier step has left behind, so their wording
 * depends on the order in which a scene plays them.
 */
#include "sound/tables/Tables.h"

namespace content {

void addCleaningSounds(SoundTable& table)
{
    table.instruction("bath_brush",
        {.en = "Brush the mud away!",
            .es = "¡Quita el barro con el cepillo!",
            .pt = "Tire a lama com a escova!",
            .fr = "Enlève la boue avec la brosse !"});
    table.instruction("bath_soap",
        {.en = "Rub the soap all over. Make lots of bubbles!",
            .es = "Frota con el jabón. ¡Haz muchas burbujas!",
            .pt = "Esfregue o sabonete. Faça muitas bolhas!",
            .fr = "Frotte avec le savon. Fais plein de bulles !"});
    // Speaks of bubbles that are already there, so it belongs after bath_soap. The Spanish,
    // Portuguese and French say foam.
    table.instruction("bath_shower",
        {.en = "Wash the bubbles off with the shower!",
            .es = "¡Quita la espuma con la ducha!",
            .pt = "Tire a espuma com o chuveiro!",
            .fr = "Rince la mousse avec la douche !"});
    // Holds only once the friend is wet, as after bath_shower.
    table.instruction("bath_dry",
        {.en = "Your friend is all wet. Dry every drop!",
            .es = "Tu amigo está mojado. ¡Seca todas las gotas!",
            .pt = "Seu amigo está molhado. Seque todas as gotas!",
            .fr = "Ton ami est tout mouillé. Sèche toutes les gouttes !"});
    // Both this and groom_snip send the tool to a circle, so the spot has to be marked with one on
    // the screen.
    table.instruction("groom_comb",
        {.en = "Take the comb to the tangle in the circle.",
            .es = "Lleva el peine al nudo del círculo.",
            .pt = "Leve o pente até o nó no círculo.",
            .fr = "Pose le peigne sur le nœud dans le rond."});
    table.instruction("groom_snip",
        {.en = "Time for a haircut! Take the scissors to the circle.",
            .es = "¡A cortar el pelo! Lleva las tijeras al círculo.",
            .pt = "Hora de cortar o pelo! Leve a tesoura até o círculo.",
            .fr = "On coupe les poils ! Pose les ciseaux dans le rond."});
    // Covers two steps in one recording, first the shampoo and then a tap on the shower, where the
    // bath has a separate instruction for each.
    table.instruction("groom_shampoo",
        {.en = "Put on the shampoo. Then tap the shower!",
            .es = "Pon el champú. ¡Luego toca la ducha!",
            .pt = "Passe o xampu. Depois toque no chuveiro!",
            .fr = "Mets le shampoing. Puis touche la douche !"});
    // The French word means claws, so it fits an animal and not a person.
    table.instruction("groom_nails",
        {.en = "Take the clippers to the long nails.",
            .es = "Lleva el cortaúñas a las uñas largas.",
            .pt = "Leve o cortador até as unhas compridas.",
            .fr = "Pose le coupe-ongles sur les longues griffes."});
    // The Portuguese says little fleas; the others leave open what kind of bug it is.
    table.instruction("groom_powder",
        {.en = "So itchy! Pat powder on the little bugs.",
            .es = "¡Cómo pica! Pon talco en los bichitos.",
            .pt = "Que coceira! Passe talco nas pulguinhas.",
            .fr = "Ça gratte ! Mets de la poudre sur les petites bêtes."});
    table.instruction("scrub_dishes",
        {.en = "Scrub it clean with the sponge!",
            .es = "¡Friega con la esponja!",
            .pt = "Esfregue com a esponja!",
            .fr = "Frotte bien avec l'éponge !"});
    // The question makes sense only if wiping uncovers something behind the glass.
    table.instruction("scrub_window",
        {.en = "Wipe the window. What is outside?",
            .es = "Limpia la ventana. ¿Qué hay fuera?",
            .pt = "Limpe a janela. O que tem lá fora?",
            .fr = "Nettoie la fenêtre. Qu'y a-t-il dehors ?"});
    table.instruction("scrub_teeth",
        {.en = "Brush the teeth until they shine!",
            .es = "¡Cepilla los dientes hasta que brillen!",
            .pt = "Escove os dentes até brilharem!",
            .fr = "Brosse les dents pour les faire briller !"});
    // The French asks to gather the leaves, the others to sweep them.
    table.instruction("scrub_leaves",
        {.en = "Sweep up all the leaves!",
            .es = "¡Barre todas las hojas!",
            .pt = "Varra todas as folhas!",
            .fr = "Ramasse toutes les feuilles !"});
    // The vehicle is never named, so one recording can serve several. The Spanish "Lávalo" is
    // masculine, though, and goes with words such as "coche" or "camión".
    table.instruction("wash_vehicle",
        {.en = "So muddy! Wash it until it shines.",
            .es = "¡Cuánto barro! Lávalo hasta que brille.",
            .pt = "Quanta lama! Lave até brilhar.",
            .fr = "Que de boue ! Lave bien pour que ça brille."});
    // Announces the washing as a second step, so the trash has to come first in the scene.
    table.instruction("wash_rubbish_first",
        {.en = "Put the trash in the bin. Then it is time to wash!",
            .es = "Tira la basura al cubo. ¡Luego, a lavar!",
            .pt = "Jogue o lixo na lixeira. Depois, vamos lavar!",
            .fr = "Mets les déchets à la poubelle. Ensuite, on lave !"});
}

}
