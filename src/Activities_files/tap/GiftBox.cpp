/*
 * Steps of an unwrapping are worked out from the frame the inner clip rests on, with a pace chosen
 * by the movie's name. A tap leads to another step, to the burst or straight back to waiting.
 */
#include "Activities_files/tap/GiftBox.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto tapeSound = "CommonSounds/GiftBox/Tape 01.mp3";
constexpr auto bandageSound = "CommonSounds/GiftBox/Bandage Dressing.mp3";
constexpr Millis tearingDelay = 400ms;

}

GiftBox::Pace GiftBox::pace() const
{
    return movieName() == "Tapping_CarrotDropping_Game1" ? Pace{1, 100} : Pace{35, 28};
}

bool GiftBox::isPetCare() const
{
    return movieName() == "Petcare_game12_giftbox_tapping games";
}

void GiftBox::onEntered()
{
    inner().gotoAndStop(pace().firstRest);
}

void GiftBox::advance()
{
    // The first tap gets the tape sound, later ones the other.
    playSoundAfter(tearingDelay, std::exchange(m_isFirstTime, false) ? tapeSound : bandageSound);
    if (isPetCare())
        hideChild(inner(), "innerDogMC");

    if (restsOnStep()) {
        // From rest 35 it plays to 49, then jumps to 63; in the carrot game, from 1 to 51, then to
        // 101.
        int frame = inner().currentFrame();
        int distance = pace().framesBetweenRests;
        playStep(frame + distance / 2, frame + distance);
    } else if (restsOnBurst()) {
        if (isPetCare()) {
            showChild(inner(), "innerDogMC");
            entry().require("dogMC").hide();
        }
        burst();
    } else {
        awaitTap();
    }
}

void GiftBox::showConfety()
{
    if (!isPetCare()) {
        TapToOpen::showConfety();
        return;
    }
    playBarkAndPraise();
    // No praise delay is passed, as the praise has just been started above.
    finish({.reportAfter = rules().reportAfter});
}

}
