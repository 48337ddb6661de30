/*
 * Adds the spoken instructions for games in which things are put where they belong. Each row ties
 * a key to one wording in four languages, and nothing here makes a sound effect. Several keys lie
 * close together, and they differ in what the child has to go by: color, kind, place, shape or
 * simply one for each.
 */
#include "sound/tables/Tables.h"

namespace content {

void addSortingSounds(SoundTable& table)
{
    table.instruction("sort_by_color",
        {.en = "Put each one with its own color.",
            .es = "Pon cada cosa con su color.",
            .pt = "Coloque cada coisa com a sua cor.",
            .fr = "Range chaque chose avec sa couleur."});
    // The wording doesn't name what the things have in common, so it serves any grouping by kind.
    table.instruction("sort_by_kind",
        {.en = "Put the things that go together in the same place.",
            .es = "Pon juntas las cosas del mismo tipo.",
            .pt = "Junte as coisas que combinam.",
            .fr = "Range ensemble ce qui va ensemble."});
    table.instruction("sort_by_place",
        {.en = "Where do they belong? Take them there.",
            .es = "¿Cuál es su lugar? Llévalos allí.",
            .pt = "Qual é o lugar deles? Leve cada um até lá.",
            .fr = "Où est leur place ? Emmène-les."});
    // For pieces that are themselves shapes. The next row is for things that have a shape, so it
    // first asks the child to work out which.
    table.instruction("sort_by_shape",
        {.en = "Put each shape in its hole.",
            .es = "Pon cada forma en su hueco.",
            .pt = "Coloque cada forma no seu buraco.",
            .fr = "Mets chaque forme dans son trou."});
    table.instruction("sort_things_by_shape",
        {.en = "What shape is it? Find the hole that fits.",
            .es = "¿Qué forma tiene? Busca su hueco.",
            .pt = "Que forma tem? Ache o buraco certo.",
            .fr = "Quelle est sa forme ? Trouve le bon trou."});
    // Speaks of a single thing and its home, where sort_by_place asks about a whole group.
    table.instruction("where_does_it_go",
        {.en = "Where does it go? Take each one home.",
            .es = "¿Dónde va? Lleva cada uno a su sitio.",
            .pt = "Onde fica? Leve cada um para o seu lugar.",
            .fr = "Où ça va ? Mets chacun à sa place."});
    // Asks for the right things, so it suits a choice in which some things stay behind. The next
    // row has everything put away.
    table.instruction("pack_the_bag",
        {.en = "Time for work! Pack the right things.",
            .es = "¡A trabajar! Guarda lo que hace falta.",
            .pt = "Hora de trabalhar! Guarde as coisas certas.",
            .fr = "Au travail ! Emporte les bons objets."});
    table.instruction("tidy_up",
        {.en = "Let's tidy up! Put the things away.",
            .es = "¡A ordenar! Guarda las cosas.",
            .pt = "Vamos arrumar! Guarde as coisas.",
            .fr = "On range ! Ramasse ce qui traîne."});
    table.instruction("sort_rubbish",
        {.en = "Put the trash in the right bin.",
            .es = "Tira la basura en su cubo.",
            .pt = "Jogue o lixo na lixeira certa.",
            .fr = "Jette les déchets dans la bonne poubelle."});
    // The first of three rows that share out one thing per place. They give no rule for matching,
    // so they fit games where any piece may go to any free place.
    table.instruction("one_meal_each",
        {.en = "They are hungry! Give one to each.",
            .es = "¡Tienen hambre! Dale uno a cada uno.",
            .pt = "Eles estão com fome! Dê um para cada um.",
            .fr = "Ils ont faim ! Donne à manger à chacun."});
    // The word for the bed differs in kind between languages: Spanish and French name a box or
    // tub, Portuguese a garden bed. Check the picture before changing one of them.
    table.instruction("one_seedling_each",
        {.en = "Put one little plant in each bed.",
            .es = "Pon una plantita en cada cajón.",
            .pt = "Coloque uma mudinha em cada canteiro.",
            .fr = "Mets une petite plante dans chaque bac."});
    table.instruction("one_egg_each",
        {.en = "Put one egg in each nest.",
            .es = "Pon un huevo en cada nido.",
            .pt = "Coloque um ovo em cada ninho.",
            .fr = "Pose un œuf dans chaque nid."});
}

}
