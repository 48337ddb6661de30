/*
 * Enters the spoken instructions of the carnival scenes into the table, each as a key with the
 * same request in English, Spanish, Portuguese and French. There are no effects here, so the order
 * of the entries carries no meaning for the code.
 */
#include "sound/tables/Tables.h"

namespace content {

void addCarnivalSounds(SoundTable& table)
{
    table.instruction("take_a_ride",
        {.en = "Help each friend to their seat.",
            .es = "Lleva a cada amigo a su asiento.",
            .pt = "Leve cada amigo ao seu lugar.",
            .fr = "Installe chaque ami à sa place."});
    // The same task as shadow_show, with a stall in place of a stage; the Spanish and Portuguese
    // second sentences are identical in both and should change together.
    table.instruction("fill_the_stall",
        {.en = "Fill the stall. Put each one on its shadow.",
            .es = "Llena el puesto. Pon cada uno sobre su sombra.",
            .pt = "Encha a barraca. Coloque cada um na sua sombra.",
            .fr = "Remplis le stand. Pose chaque chose sur son ombre."});
    table.instruction("big_wheel",
        {.en = "Put your friends on the Ferris wheel!",
            .es = "¡Sube a tus amigos a la noria!",
            .pt = "Coloque os amigos na roda-gigante!",
            .fr = "Fais monter tes amis dans la grande roue !"});
    table.instruction("shadow_show",
        {.en = "The show begins! Put each one on its shadow.",
            .es = "¡Empieza la función! Pon cada uno sobre su sombra.",
            .pt = "O show vai começar! Coloque cada um na sua sombra.",
            .fr = "Le spectacle commence ! Pose chacun sur son ombre."});
    // Promises an order, so it suits only a scene where number one boards first.
    table.instruction("all_aboard",
        {.en = "All aboard! Number one goes first.",
            .es = "¡Todos a bordo! El número uno sube primero.",
            .pt = "Todos a bordo! O número um vai primeiro.",
            .fr = "En route ! Le numéro un monte en premier."});
    // The French speaks of a target where the others just say "one".
    table.instruction("throw_the_fruit",
        {.en = "Tap one, and throw the fruit!",
            .es = "¡Toca uno y lanza la fruta!",
            .pt = "Toque em um e jogue a fruta!",
            .fr = "Touche une cible pour lancer le fruit !"});
    // The French says "an animal", so the hungry ones must be animals for it to hold.
    table.instruction("toss_a_snack",
        {.en = "They are hungry! Tap one to toss it a fruit.",
            .es = "¡Tienen hambre! Toca uno para lanzarle una fruta.",
            .pt = "Eles estão com fome! Toque em um para jogar uma fruta.",
            .fr = "Ils ont faim ! Touche un animal pour lui lancer un fruit."});
}

}
