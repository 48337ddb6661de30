/*
 * Ties the class names of the paint games to their scripts, and to the boards of those that have
 * one. The functions are defined in the other sources of this directory and declared here by hand,
 * so both places must change together.
 */
#include "playtest/players/Players.h"

namespace plinkwood {

void playBrushThrough(Player&);
void playPowderThrough(Player&);
void playWashing(Player&);
void playColoringPages(Player&);
void playFlagColoring(Player&);
void playColorByNumber(Player&);
std::vector<const Node*> colorByNumberBoard(Player&);
std::vector<const Node*> easelBoard(Player&);
std::vector<const Node*> coloringPageBoard(Player&);
void playPixelArt(Player&);
void playColouringAct(Player&);
void playColouringNew(Player&);

std::vector<PlayerScript> paintPlayers()
{
    // Only ColoringPages is free play, so hasEnd() is false for it and true for the others. The
    // first three rows name no board, which leaves a null pointer that has to be tested before a
    // call.
    return {
        {"BrushThrough_Act", playBrushThrough},
        {"PowderThrough_Act", playPowderThrough},
        {"WashingAct", playWashing},
        {.className = "ColoringPages",
            .play = playColoringPages,
            .goal = PlayerScript::Goal::FreePlay,
            .board = coloringPageBoard},
        {.className = "FlagColoring", .play = playFlagColoring, .board = easelBoard},
        {.className = "ColorByNumber", .play = playColorByNumber, .board = colorByNumberBoard},
        {.className = "PixelArt", .play = playPixelArt, .board = easelBoard},
        {.className = "Colouring_Act", .play = playColouringAct, .board = easelBoard},
        {.className = "Colouring_New", .play = playColouringNew, .board = easelBoard},
    };
}

}
