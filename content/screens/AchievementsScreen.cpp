/*
 * Draws the achievements page as one movie: a heading, a close button and a grid of cards, one for
 * each entry of `awards`. Each card holds a medal with a locked and an unlocked look and an empty
 * caption field. Cards, medals, captions and the heading are added under names, by which they can
 * be reached once the movie is loaded.
 */
#include "screens/AchievementsScreen.h"

#include "kit/ArtOperations.h"
#include "kit/Backdrops.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"

#include <array>

namespace content {

namespace {

struct Award {
    // The app finds the card by it.
    const char* name;
    std::string_view icon;
};

// The order here sets both the place and the colour of a card, so a new entry in the middle shifts
// all that follow.
constexpr std::array awards{
    Award{"welcome_little_learner", "hatching-chick"},
    Award{"keep_going", "rocket"},
    Award{"learning_champion", "trophy"},
    Award{"little_explorer", "compass"},
    Award{"learning_streak", "sun"},
    Award{"streak_master", "rainbow"},
    Award{"curious_mind", "light-bulb"},
    Award{"dedicated_learner", "alarm-clock"},
    Award{"double_discovery", "cherries"},
    Award{"triple_discovery", "shamrock"},
    Award{"superstar_learner", "crown"},
};

constexpr int columns = 4;
constexpr Size cardSize{212, 172};
// Leaves gaps of 16 between columns and 22 between rows.
constexpr Size cardPitch{228, 194};
constexpr double firstRowY = -148;
constexpr double headingY = -298;
constexpr double medalRadius = 48;

Art disc(Color ring, Color face)
{
    // The face is 6 smaller in radius, which leaves a ring 6 wide.
    return fill(circle(medalRadius), ring) + fill(circle(medalRadius - 6), face);
}

Clip medal(const Art& emblem, Color color)
{
    const Art locked
        = disc(palette::grey.lighter(0.45), palette::grey.lighter(0.8)) + tinted(greyed(emblem), palette::white, 0.5);
    const Art unlocked = disc(color, color.lighter(0.8)) + emblem
        + roundButton(Glyph::Tick, palette::leaf, 40).moved({44, 26}) + plumpStar(14).moved({-68, -18})
        + plumpStar(10).moved({68, -28});
    // The labels follow the order of the list, so the two must be changed together.
    return looks({locked, unlocked}).label(1, "locked").label(2, "unlocked");
}

Clip awardCard(const Award& award, Color color)
{
    Clip clip;
    clip.add(panel(cardSize));
    clip.add("medal", medal(icon(award.icon, 62), color)).at(0, -28);
    // The medal reaches down to -28 + 48 = 20, and the caption takes y from 25 to 81.
    clip.add("caption", Text{.size = {cardSize.width - 12, 56}, .wrap = true}).centredOn({0, 53});
    return clip;
}

// A row that is not full is centred.
Point cardPlace(int index)
{
    const int row = index / columns;
    // With 11 awards, index 8 is in row 2, which holds 3 cards: x is (0 - 1) * 228 = -228 and y is
    // -148 + 2 * 194 = 240. A full row starts at -1.5 * 228 = -342.
    const int inRow = std::min(columns, static_cast<int>(awards.size()) - row * columns);
    return {(index % columns - (inRow - 1) / 2.0) * cardPitch.width, firstRowY + row * cardPitch.height};
}

Clip page()
{
    Clip clip;
    clip.add(backdrop(Backdrop::VioletDots, screenBackdropWidth)
        + pillButton({560, 88}, palette::violet).moved({0, headingY}));
    clip.add("heading", Text{.size = {480, 64}, .color = palette::white}).centredOn({0, headingY - 3});
    int index = 0;
    for (const auto& award : awards) {
        // The colours start again when there are more awards than rainbow colours.
        clip.add(award.name, awardCard(award, palette::rainbow[index % palette::rainbow.size()])).at(cardPlace(index));
        ++index;
    }
    clip.add("closeButton", pressable(roundButton(Glyph::Cross, palette::coral, fingerSize))).at(402, headingY);
    return clip;
}

}

void addAchievementsScreen(Jobs& jobs)
{
    // The page is built inside the job, so a cached result costs no drawing.
    jobs.add("AppSWFs/Achievements.movie", "", [] { return writeMovie("page", page()); });
}

}
