/*
 * Builds the soundtrack of each promotional film and files it under the film's path. The moments
 * come from the film's own frame constants, turned into seconds, so sound and picture stay
 * together when that timing changes.
 */
#include "screens/promotion/FilmTiming.h"
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;
using namespace promo;

namespace {

// The menu music plays on under a film, so it has no tune of its own.
Sound soundtrack(const std::string& language, const std::string& title)
{
    std::vector<Sound> parts{
        boing(220).within(0.4).repeated(hops, secondsAt(framesPerHop)).gain(0.4),
        sparkle().gain(0.4).after(secondsAt(titleFrame)),
        spoken(language, title, Manner::Delighted).after(secondsAt(titleFrame) + 0.2),
    };
    // One pop for each pitch, rising with each throw: the first at firstThrow, the fourth three
    // times framesPerThrow later. The number of pitches must therefore match the number of throws.
    int frame = firstThrow;
    for (double hertz : {392, 440, 494, 587}) {
        parts.push_back(pop(hertz).gain(0.6).after(secondsAt(frame)));
        frame += framesPerThrow;
    }
    return mix(parts);
}

}

void addPromotionSounds(SoundTable& table)
{
    const auto film = [&](const std::string& movie, const std::string& title, const std::string& language = "en") {
        table.voice("Popups/PopupsSWFs/" + movie + ".mp3", soundtrack(language, title));
    };
    // Titles are only spoken, so names are split into words to be pronounced.
    film("VornhelmVideo", "Vorn helm! Little adventures!");
    film("VimsyColoringVideo", "Vimsy coloring!");
    film("VimsyColoring_AnimatedmoreApp_UK", "Vimsy colouring!", "en-gb");
    film("Glimmerhorn Preschool_more app btn", "Glimmer horn preschool!");
    film("Sorrelpip_moreappps_Button_Final", "Sorrel pip! Grow a garden!");
    film("Pebbleroo_moreapps_", "Pebble roo! Hop and count!");
    film("Rumblepaw_moreapss_popup", "Rumble paw! Jungle band!");
}

}
