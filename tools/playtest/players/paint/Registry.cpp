#include "playtest/players/Players.h"

namespace plinkwood {

void playBrushThrough(Player&);
void playPowderThrough(Player&);
void playWashing(Player&);
void playColoringPages(Player&);
void playFlagColoring(Player&);
void playColorByNumber(Player&);
void playPixelArt(Player&);
void playColouringAct(Player&);
void playColouringNew(Player&);

std::vector<PlayerScript> paintPlayers()
{
    return {
        {"BrushThrough_Act", playBrushThrough},
        {"PowderThrough_Act", playPowderThrough},
        {"WashingAct", playWashing},
        {"ColoringPages", playColoringPages, PlayerScript::Goal::FreePlay},
        {"FlagColoring", playFlagColoring},
        {"ColorByNumber", playColorByNumber},
        {"PixelArt", playPixelArt},
        {"Colouring_Act", playColouringAct},
        {"Colouring_New", playColouringNew},
    };
}

}
