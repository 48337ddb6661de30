/*
 * Enters the sounds of the activities where things are dragged into place: spoken instructions in
 * English, Spanish, Portuguese and French, and effects mixed in code. The public function at the
 * end runs three helpers, one for puzzles and building, one for dressing, feeding and other
 * pretend play, and one for effects. The helpers share nothing but the table they fill.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

// Kept in the unnamed namespace because the board table has a function of the same name and
// parameters.
void addInstructions(SoundTable& table)
{
    table.instruction("shadow_match",
        {.en = "Put each one on its shadow.",
            .es = "Pon cada uno sobre su sombra.",
            .pt = "Coloque cada um na sua sombra.",
            .fr = "Pose chaque image sur son ombre."});
    // Unlike shadow_match, this one asks for one after another, so it suits a scene that sets the
    // order itself.
    table.instruction("shadow_match_in_order",
        {.en = "Put them on their shadows, one after another.",
            .es = "Ponlos sobre sus sombras, uno tras otro.",
            .pt = "Coloque nas sombras, um depois do outro.",
            .fr = "Pose les images sur leur ombre, l'une après l'autre."});
    table.instruction("jigsaw",
        {.en = "Put the pieces together to make the picture.",
            .es = "Junta las piezas para formar el dibujo.",
            .pt = "Junte as peças para formar o desenho.",
            .fr = "Assemble les pièces pour faire l'image."});
    // Asks for each thing to be matched to its size but not for an order of picking them up;
    // smallest_first does ask for one.
    table.instruction("small_to_big",
        {.en = "Find the right size for each, from small to big.",
            .es = "Busca el tamaño de cada uno, de pequeño a grande.",
            .pt = "Ache o tamanho de cada um, do menor para o maior.",
            .fr = "À chacun sa taille, du plus petit au plus grand."});
    // The mirror of small_to_big: only the direction differs, so a change of wording belongs in
    // both.
    table.instruction("big_to_small",
        {.en = "Find the right size for each, from big to small.",
            .es = "Busca el tamaño de cada uno, de grande a pequeño.",
            .pt = "Ache o tamanho de cada um, do maior para o menor.",
            .fr = "À chacun sa taille, du plus grand au plus petit."});
    // Here the order counts: the smallest has to be the first one taken, and each next one follows
    // by size.
    table.instruction("smallest_first",
        {.en = "Start with the smallest one. Then take the next.",
            .es = "Empieza por el más pequeño. Luego, el siguiente.",
            .pt = "Comece pelo menor. Depois, o próximo.",
            .fr = "Commence par le plus petit, puis prends le suivant."});
    // The mirror of smallest_first, with the same second sentence in each language.
    table.instruction("biggest_first",
        {.en = "Start with the biggest one. Then take the next.",
            .es = "Empieza por el más grande. Luego, el siguiente.",
            .pt = "Comece pelo maior. Depois, o próximo.",
            .fr = "Commence par le plus grand, puis prends le suivant."});
    table.instruction("two_halves",
        {.en = "Find the two halves, and put them together.",
            .es = "Busca las dos mitades y júntalas.",
            .pt = "Ache as duas metades e junte-as.",
            .fr = "Trouve les deux moitiés et assemble-les."});
    // Any order will do here; build_in_order is the one that starts at the bottom.
    table.instruction("build_it",
        {.en = "Let's build! Put each part in its place.",
            .es = "¡Vamos a construir! Pon cada pieza en su sitio.",
            .pt = "Vamos construir! Coloque cada peça no seu lugar.",
            .fr = "On construit ! Mets chaque pièce à sa place."});
    // Names a tower, so it doesn't fit other things that are built from the bottom up.
    table.instruction("build_in_order",
        {.en = "Let's build a tower! Start at the bottom.",
            .es = "¡Vamos a construir una torre! Empieza por abajo.",
            .pt = "Vamos construir uma torre! Comece por baixo.",
            .fr = "Construisons une tour ! Commence par le bas."});
    // Needs pieces that carry visible numbers, starting from one.
    table.instruction("jigsaw_in_order",
        {.en = "Follow the numbers. Start with piece number one.",
            .es = "Sigue los números. Empieza por la pieza número uno.",
            .pt = "Siga os números. Comece pela peça número um.",
            .fr = "Suis les numéros. Commence par la pièce numéro un."});
    // The sentence fixes the order as boots, scarf, hat in all four languages, so the scene must
    // accept them in that order.
    table.instruction("wrap_up_puppy",
        {.en = "It's cold! First the boots, then the scarf, then the hat.",
            .es = "¡Qué frío! Primero las botas, luego la bufanda y luego el gorro.",
            .pt = "Que frio! Primeiro as botas, depois o cachecol, depois o gorro.",
            .fr = "Il fait froid ! D'abord les bottes, puis l'écharpe, puis le bonnet."});
    // The French counts tiers of the cake where the others count layers.
    table.instruction("layer_the_cake",
        {.en = "Let's make a birthday cake, layer by layer.",
            .es = "Hagamos una tarta de cumpleaños, capa a capa.",
            .pt = "Vamos fazer um bolo de aniversário, camada por camada.",
            .fr = "Faisons un gâteau d'anniversaire, étage par étage."});
    table.instruction("top_the_pizza",
        {.en = "Put the toppings on the pizza.",
            .es = "Pon los ingredientes en la pizza.",
            .pt = "Coloque os ingredientes na pizza.",
            .fr = "Mets la garniture sur la pizza."});
    table.instruction("decorate_cupcakes",
        {.en = "Let's decorate the cupcakes.",
            .es = "Vamos a decorar las magdalenas.",
            .pt = "Vamos decorar os bolinhos.",
            .fr = "Décorons les petits gâteaux."});
    // Two toppings are named, icing and sprinkles, so both should be on offer.
    table.instruction("ice_the_doughnuts",
        {.en = "Put icing and sprinkles on the doughnuts.",
            .es = "Pon glaseado y virutas de colores en las rosquillas.",
            .pt = "Coloque cobertura e granulado nas rosquinhas.",
            .fr = "Mets du glaçage et des vermicelles sur les beignets."});
    table.instruction("fill_the_bowls",
        {.en = "Fill every bowl with ice cream.",
            .es = "Llena cada cuenco de helado.",
            .pt = "Encha cada tigela com sorvete.",
            .fr = "Remplis chaque coupe de glace."});
    // Like the tower, it tells the child to begin at the bottom, so the lowest layer has to come
    // first.
    table.instruction("stack_the_burger",
        {.en = "Stack the burger. Start at the bottom.",
            .es = "Monta la hamburguesa. Empieza por abajo.",
            .pt = "Monte o hambúrguer. Comece por baixo.",
            .fr = "Prépare le burger. Commence par le bas."});
    table.instruction("fill_the_dish",
        {.en = "Put the yummy food in its place.",
            .es = "Pon la comida rica en su sitio.",
            .pt = "Coloque a comida gostosa no seu lugar.",
            .fr = "Mets les bonnes choses à leur place."});
    // Doesn't say what the puppy needs, so the picture has to show it.
    table.instruction("care_for_puppy",
        {.en = "Bring the puppy what it needs.",
            .es = "Dale al perrito lo que necesita.",
            .pt = "Dê ao cachorrinho o que ele precisa.",
            .fr = "Apporte au petit chien ce qu'il lui faut."});
}

void addPretendPlayInstructions(SoundTable& table)
{
    // The Spanish and French don't mention a friend and only say to put the clothes on him or her,
    // a form that serves both.
    table.instruction("dress_for_work",
        {.en = "Time for work! Help your friend get dressed.",
            .es = "¡A trabajar! Ponle la ropa.",
            .pt = "Hora de trabalhar! Coloque a roupa no seu amigo.",
            .fr = "Au travail ! Mets-lui ses habits."});
    // Built like dress_for_work, and again only the English and Portuguese speak of a friend.
    table.instruction("dress_for_carnival",
        {.en = "Let's dress up! Put the costume on your friend.",
            .es = "¡Vamos a disfrazarnos! Ponle el disfraz.",
            .pt = "Vamos nos fantasiar! Coloque a fantasia no seu amigo.",
            .fr = "On se déguise ! Mets-lui son costume."});
    table.instruction("dress_the_puppy",
        {.en = "Help the puppy get dressed.",
            .es = "Ayuda al perrito a vestirse.",
            .pt = "Ajude o cachorrinho a se vestir.",
            .fr = "Aide le petit chien à s'habiller."});
    // The French only asks to give it something to eat; the other three send the food to the
    // mouth, which is where it has to be dropped.
    table.instruction("feed_the_animal",
        {.en = "Somebody is hungry! Bring the food to the mouth.",
            .es = "¡Alguien tiene hambre! Llévale la comida a la boca.",
            .pt = "Alguém está com fome! Leve a comida até a boca.",
            .fr = "Quelqu'un a faim ! Donne-lui à manger."});
    // Needs a bubble that shows the wanted food, as the sentence doesn't name it.
    table.instruction("feed_what_is_asked",
        {.en = "Look in the bubble, and bring that food.",
            .es = "Mira la burbuja y dale esa comida.",
            .pt = "Olhe o balão e dê essa comida.",
            .fr = "Regarde la bulle, et donne-lui ce qu'il demande."});
    // The button to press must be shown on the machine's screen, since the words don't say which
    // it is.
    table.instruction("cash_machine",
        {.en = "Press the button that you see on the screen.",
            .es = "Pulsa el botón que ves en la pantalla.",
            .pt = "Aperte o botão que aparece na tela.",
            .fr = "Appuie sur le bouton que tu vois à l'écran."});
    // Two steps in a fixed order: everything goes in before the spoon is taken.
    table.instruction("mix_a_potion",
        {.en = "Pour them all in. Then take the spoon, and stir!",
            .es = "Échalo todo dentro. Luego coge la cuchara, ¡y remueve!",
            .pt = "Despeje tudo lá dentro. Depois pegue a colher e mexa!",
            .fr = "Verse tout dedans. Puis prends la cuillère, et mélange !"});
}

void addEffects(SoundTable& table)
{
    // Both chimes here hold their last note for 3 steps and let the others pass in 1.
    table.effect("CommonSounds/Sfx/SfxWindChime4.mp3", chime("A5 E6 C#6 A6:3"));
    table.effect("CommonSounds/Sfx/SfxWindChime16.mp3", chime("G6 D6 E6 B5 G6:3"));
    table.effect("CommonSounds/emotions/UhohLady1.mp3", uhOh());
    table.effect(
        "CommonSounds/Brushing&Cleaning/Bubble Drop Effect.mp3", mix({plop(320), bubbling(8, 0.7).after(0.12)}));

    // The clicks come to 12 * 0.07 = 0.84 and the rustle to 0.8, so the chime at 0.9 enters after
    // both. More clicks or a longer rustle would call for a later chime.
    table.effect("CommonSounds/CashMachine/payOut.mp3",
        mix({click(700).repeated(12, 0.07).gain(0.5), rustle(0.8), chime("E6 G6 C7:3").after(0.9)}));

    // Ends in an underscore and not a slash: it is a folder plus the start of the file name, which
    // each entry completes.
    const std::string mixing = "CommonSounds/MysticalMixing/MysticalMixing_";
    table.effect(mixing + "Water Flow Pour.mp3", pour(1.5));
    // Each bubble is about a quarter higher than the one before, 300 to 380 to 470 and so on,
    // which gives the rise an even climb up to the closing pop.
    table.effect(mixing + "Bubble Popv1 Rise.mp3",
        sequence({bubble(300), bubble(380), bubble(470), bubble(580), bubble(720), pop(700)}));
    // The second slosh starts at 0.6, half of the 1.2 loop, so the sloshes stay evenly spaced
    // across the seam. Changing one of the two numbers means changing the other.
    table.loop(mixing + "Liquid Stirring.mp3", mix({slosh(), slosh().pitched(1.12).after(0.6)}).looped(1.2));
    table.effect(mixing + "Magical Appearance.mp3", magic());
}

}

void addDragSounds(SoundTable& table)
{
    addInstructions(table);
    addPretendPlayInstructions(table);
    addEffects(table);
}

}
