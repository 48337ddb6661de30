/*
 * Enters the painting and cleaning recipes into the registry, each under a list and with a number
 * of its own. The recipe functions are defined elsewhere in the same namespace and declared here
 * by hand, so a new game needs both a declaration and a line in addPaintGames.
 */
#include "games/Registry.h"

namespace content {

// These must match the definitions in name, parameters and namespace; a mismatch shows up only
// when the program is linked.
Recipe puppyBath();
Recipe puppyManicure();
Recipe puppyPowdering();
Recipe bathTime();
Recipe vehicleWash();
Recipe combing();
Recipe pampering();
Recipe powdering();
Recipe dishWashing();
Recipe windowCleaning();
Recipe toothBrushing();
Recipe leafRaking();
Recipe coloringPages();
Recipe colorByNumber();
Recipe carnivalColorByNumber();
Recipe puppyColorByNumber();
Recipe flagColoring();
Recipe pixelArt();
Recipe freeTapColoring();
Recipe matchingTapColoring();
Recipe swatchColoring();
Recipe cloudColoring();
Recipe tappedNails();
Recipe brushedNails();
Recipe paintedEggs();

void addPaintGames(Registry& games)
{
    // Several recipes may share a list, as the puppy games do here. The 4 equals the number of
    // entries in puppyBaths, which this recipe cycles through.
    games.add(List{20}, 4, puppyBath());
    games.add(List{20}, 1, puppyManicure());
    games.add(List{20}, 1, puppyPowdering());
    games.add(List{45}, 40, bathTime());
    games.add(List{46}, 24, vehicleWash());
    games.add(List{47}, 10, combing());
    games.add(List{47}, 10, pampering());
    games.add(List{47}, 10, powdering());
    games.add(List{48}, 6, dishWashing());
    games.add(List{48}, 6, windowCleaning());
    games.add(List{48}, 6, toothBrushing());
    games.add(List{48}, 6, leafRaking());
    games.add(List{58}, 40, coloringPages());
    games.add(List{21}, 30, colorByNumber());
    games.add(List{50}, 2, carnivalColorByNumber());
    games.add(List{20}, 1, puppyColorByNumber());
    games.add(List{34}, 24, flagColoring());
    games.add(List{39}, 26, pixelArt());
    games.add(List{40}, 6, freeTapColoring());
    games.add(List{40}, 4, matchingTapColoring());
    games.add(List{40}, 9, swatchColoring());
    games.add(List{40}, 2, cloudColoring());
    games.add(List{40}, 3, tappedNails());
    games.add(List{40}, 3, brushedNails());
    games.add(List{40}, 2, paintedEggs());
}

}
