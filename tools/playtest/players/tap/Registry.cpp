/*
 * Pairs the class names of the tapping games with the functions that play them. Three classes of
 * things to open share one player, and the bubble field is entered as free play.
 */
#include "playtest/players/Players.h"

namespace plinkwood {

// Each line must keep the parameters of its definition, or the linking fails.
void playTapToOpen(Player&);
void playWhackAMole(Player&);
void playTapToPlay(Player&);
void playTapToProgress(Player&);
void playBallThrow(Player&);
void playRisingBalloons(Player&);
void playBubbleField(Player&);
void playMovingObjects(Player&);
void playPopIt(Player&);
void playPaintSplash(Player&);

std::vector<PlayerScript> tapPlayers()
{
    return {
        {"GiftBox", playTapToOpen},
        {"SurpriseEgg", playTapToOpen},
        {"TappingGame", playTapToOpen},
        {"WhackAMole_Act", playWhackAMole},
        {"TapToPlay_Act", playTapToPlay},
        {"TapToProgress_Act", playTapToProgress},
        {"Tap_ballHit_Carnival", playBallThrow},
        {"Ballon_Pop_Act", playRisingBalloons},
        {"BubblePop", playBubbleField, PlayerScript::Goal::FreePlay},
        {"TapMovingObjects_Act", playMovingObjects},
        {"PopIt", playPopIt},
        {"ltd", playPaintSplash},
    };
}

}
