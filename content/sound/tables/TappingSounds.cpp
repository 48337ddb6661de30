/*
 * Adds the sounds and instructions of the tapping games in three steps: effects, the sounds of
 * things that perform when tapped, and wordings in four languages. Only the second step reads the
 * table as well as writing to it. It takes finished stock sounds from there, either as they are or
 * at another pitch, so that an animal or instrument sounds the same wherever it turns up.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

void addEffects(SoundTable& table)
{
    table.effect("CommonSounds/SurpriseEgg/Dough Drop.mp3", mix({plop(170), puff().gain(0.25)}));
    // Marked as a loop, unlike its neighbors, because it goes on while the egg moves. Two pairs of
    // knocks take up the first half second or so, and the pause up to 1.4 keeps the repeats from
    // running together.
    table.loop("CommonSounds/SurpriseEgg/Egg moving.mp3",
        mix({knock(430), knock(350).after(0.16)}).repeated(2, 0.32).looped(1.4));
    table.effect("CommonSounds/GiftBox/Tape 01.mp3", rip(0.45));
    table.effect("CommonSounds/GiftBox/Bandage Dressing.mp3", mix({rub(1500), rip(0.2).gain(0.5).after(0.4)}));
    // Five notes of 0.06 seconds take 0.3, and the limit of 0.55 lets the last one ring out.
    table.effect("CommonSounds/TappingGameSounds/woodblock-slide-down-01.mp3",
        phrase(Instrument::Woodblock, "C5 A4 F4 D4 B3", 0.06).within(0.55));
    // A sequence, not a mix: the knock of the landing comes only when the falling whistle has
    // ended.
    table.effect("CommonSounds/TappingGameSounds/Fall Platform.mp3",
        sequence({slideWhistle(900, 420, 0.25).gain(0.5), knock(220)}));
}

// Fills the folder of performers. Most sounds are taken from the stock, and only those without a
// fitting stock sound are made here.
void addPerformers(SoundTable& table)
{
    const auto add = [&](const std::string& name, const Sound& sound) {
        table.effect("CommonSounds/TapToPlay/Music/" + name + ".mp3", sound);
    };
    // Finds a stock sound by the path that addStockSounds gave it. The row must exist, as at
    // doesn't create one. The sound is returned by value, so add is not handed a reference into
    // the table it is changing.
    const auto stock
        = [&](const std::string& name) { return table.rows().at("CommonSounds/Stock/" + name + ".mp3").sound; };

    // Each name is used twice, for the stock sound to read and for the performer to write, so it
    // has to be spelled as in the stock. Performers whose name differs from their sound's are
    // added one by one below.
    for (const auto* name : {"drum", "trumpet", "xylophone", "guitar", "bell", "piano", "violin", "flute", "cow", "pig",
             "sheep", "dog", "cat", "mouse", "frog", "elephant", "monkey", "lion", "bear"})
        add(name, stock(name));
    add("banjo", phrase(Instrument::Banjo, "G3 B3 D4 G4 D4 B3 G3+D4+G4:4", 0.11).within(1.3));
    add("accordion", phrase(Instrument::Accordion, "C4+E4:2 G4 E4 C4+G4+C5:4", 0.15).within(1.4));
    // A factor above 1 raises the pitch and one below 1 lowers it. The tiger is thus a slightly
    // higher lion.
    add("tiger", stock("lion").pitched(1.2));
    // One horn serves three vehicles, lower as they get bigger: 1 for the car, 0.75 for the bus
    // and 0.6 for the truck. The siren and the engine are shared in the same way.
    add("car", stock("horn"));
    add("bus", stock("horn").pitched(0.75));
    add("truck", stock("horn").pitched(0.6));
    add("fire-engine", stock("siren"));
    add("police-car", stock("siren").pitched(1.25));
    add("tractor", stock("engine"));
    add("racing-car", stock("engine").pitched(1.6));
    add("toss", slideWhistle(500, 1100, 0.35));
}

void addInstructions(SoundTable& table)
{
    // The wordings are given by position: English, Spanish, Portuguese, French. A swapped pair
    // would still compile and be spoken in the wrong language, so keep the order when adding a
    // row.
    const std::pair<const char*, Wording> instructions[]{
        {"crack_egg",
            {"Tap the egg. Who is inside?", "Toca el huevo. ¿Quién está dentro?", "Toque no ovo. Quem está aí dentro?",
                "Touche l'œuf. Qui est dedans ?"}},
        {"open_gift",
            {"Tap the present to open it.", "Toca el regalo para abrirlo.", "Toque no presente para abrir.",
                "Touche le cadeau pour l'ouvrir."}},
        {"open_puppy_gift",
            {"Tap to open the puppy's present.", "Toca para abrir el regalo del perrito.",
                "Toque para abrir o presente do cachorrinho.", "Touche le cadeau du chiot pour l'ouvrir."}},
        {"pull_vegetable",
            {"Tap the vegetable to pull it out.", "Toca la verdura para sacarla.", "Toque no legume para puxar.",
                "Touche le légume pour le sortir de terre."}},
        {"unpack_goods",
            {"Tap the box to unpack it.", "Toca la caja para abrirla.", "Toque na caixa para abrir.",
                "Touche le carton pour le déballer."}},
        {"peekaboo",
            {"Peekaboo! Tap the one you see.", "¡Cucú! Toca al que se asoma.", "Achou! Toque em quem aparecer.",
                "Coucou ! Touche celui qui se montre."}},
        {"shoo_flies",
            {"Tap the flies to clean the cow.", "Toca las moscas para limpiar la vaca.",
                "Toque nas moscas para limpar a vaca.", "Touche les mouches pour nettoyer la vache."}},
        {"play_instruments",
            {"Tap the instruments to make music.", "Toca los instrumentos para hacer música.",
                "Toque nos instrumentos para fazer música.", "Touche les instruments pour faire de la musique."}},
        {"wake_animals",
            {"Tap the animals to wake them up.", "Toca a los animales para despertarlos.",
                "Toque nos animais para eles acordarem.", "Touche les animaux pour les réveiller."}},
        {"start_vehicles",
            {"Tap each one, and off it goes!", "¡Toca cada uno y se pondrá en marcha!",
                "Toque em cada um, e lá vai ele!", "Touche chaque véhicule, et c'est parti !"}},
        {"fetch_food",
            {"Tap the food to fill the basket.", "Toca la comida para llenar la cesta.",
                "Toque na comida para encher a cesta.", "Touche la nourriture pour remplir le panier."}},
        {"tap_to_water",
            {"Tap to water the plants. Watch them grow!", "Toca para regar las plantas. ¡Mira cómo crecen!",
                "Toque para regar as plantas. Veja como crescem!",
                "Touche les plantes pour les arroser. Elles poussent !"}},
        {"build_by_taps",
            {"Tap, tap, tap to build it.", "Toca, toca y toca para construir.", "Toque, toque, toque para construir.",
                "Touche, touche, touche pour construire."}},
        {"blow_up_balloons",
            {"Tap to blow up the balloons.", "Toca para hinchar los globos.", "Toque para encher os balões.",
                "Touche les ballons pour les gonfler."}},
        {"tap_candles",
            {"Tap the candles to light them.", "Toca las velas para encenderlas.", "Toque nas velas para acender.",
                "Touche les bougies pour les allumer."}},
        {"tap_cupcakes",
            {"Tap to decorate the little cakes.", "Toca para decorar las magdalenas.",
                "Toque para enfeitar os bolinhos.", "Touche les petits gâteaux pour les décorer."}},
        {"tap_to_bake",
            {"Keep tapping to bake a cake.", "Sigue tocando para hacer una tarta.", "Vá tocando para fazer um bolo.",
                "Touche encore et encore pour faire un gâteau."}},
    };
    for (const auto& [name, wording] : instructions)
        table.instruction(name, wording);
}

}

// The stock sounds must be in the table already.
void addTappingSounds(SoundTable& table)
{
    // The effects and instructions could go in any order. The performers depend on the stock
    // sounds, not on the step before them.
    addEffects(table);
    addPerformers(table);
    addInstructions(table);
}

}
