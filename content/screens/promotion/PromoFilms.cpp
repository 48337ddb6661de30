/*
 * Turns each row of the films table into a job that writes one promo movie. story layers the
 * backdrop, playthings, mascot and title on one timeline, whose frames come from FilmTiming.h; the
 * soundtrack goes by the same numbers, so change timing there and not here. The movie's root holds
 * the story as "clip" and the button as "closeBtn".
 */
#include "screens/promotion/PromoFilms.h"

#include "kit/ArtOperations.h"
#include "kit/Backdrops.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Lettering.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "screens/promotion/FilmTiming.h"
#include "screens/promotion/SiblingApps.h"

// Every film tells the same short story: the mascot hops in, throws out its playthings, and is joined by its name.

namespace content {

using namespace promo;

namespace {

struct Film {
    const char* movie;
    SiblingApp app;
    Backdrop backdrop;
    const char* slogan;
    std::array<const char*, 4> playthings;
};

// A new row becomes a new job by itself. The movie text goes into the job's path unchanged, spaces
// and odd spellings included. The two Vimsy rows differ in that text and in the spelling of the
// slogan.
constexpr std::array films{
    Film{"VornhelmVideo", SiblingApp::Vornhelm, Backdrop::Snow, "Little adventures",
        {"sailboat", "shield", "crown", "castle"}},
    Film{"VimsyColoringVideo", SiblingApp::Vimsy, Backdrop::Garden, "Coloring",
        {"artist-palette", "rainbow", "butterfly", "crayon"}},
    Film{"VimsyColoring_AnimatedmoreApp_UK", SiblingApp::Vimsy, Backdrop::Garden, "Colouring",
        {"artist-palette", "rainbow", "butterfly", "crayon"}},
    Film{"Glimmerhorn Preschool_more app btn", SiblingApp::Glimmerhorn, Backdrop::Meadow, "Preschool",
        {"abacus", "books", "puzzle-piece", "backpack"}},
    Film{"Sorrelpip_moreappps_Button_Final", SiblingApp::Sorrelpip, Backdrop::Farm, "Grow a garden",
        {"sunflower", "carrot", "strawberry", "tulip"}},
    Film{"Pebbleroo_moreapps_", SiblingApp::Pebbleroo, Backdrop::Savanna, "Hop and count",
        {"turtle", "parrot", "koala", "frog"}},
    Film{"Rumblepaw_moreapss_popup", SiblingApp::Rumblepaw, Backdrop::Jungle, "Jungle band",
        {"drum", "trumpet", "maracas", "guitar"}},
};

constexpr Point feet{0, 270};
// One place for each entry of Film::playthings; the same index runs through both, so their sizes
// must stay equal.
constexpr std::array<Point, 4> playthingPlaces{{{-350, 200}, {-280, 10}, {280, 10}, {350, 200}}};

Motion entrance()
{
    constexpr double hopLength = 330;
    // Starts 990 left of the resting place. Each hop rises for 6 frames and falls for 6: the first
    // peaks at -825 and lands at -660, and the third lands at 0 on frame 36. framesPerHop should
    // stay even, since it is halved as an integer.
    Motion hopping({.at = {-hops * hopLength, 0}});
    for (int left = hops - 1; left >= 0; --left) {
        hopping.to(framesPerHop / 2, {.at = {-(left + 0.5) * hopLength, -110}}, Ease::Out)
            .to(framesPerHop / 2, {.at = {-left * hopLength, 0}}, Ease::In);
    }
    return hopping;
}

void addPlaythings(Clip& story, const Film& film)
{
    for (std::size_t index = 0; index < playthingPlaces.size(); ++index) {
        // The throws start at frames 44, 56, 68 and 80, so the last one lands at 92, just before
        // the title.
        const int start = firstThrow + static_cast<int>(index) * framesPerThrow;
        // Motion offsets count from the plaything's own place. For the first, hands at (0, 150)
        // less (-350, 200) gives (350, -50), and the empty end state brings it home.
        const Point hands = feet + Point{0, -120} - playthingPlaces[index];
        story.add(withRim(icon(film.playthings[index], 150)))
            .at(playthingPlaces[index])
            .from(start)
            .play(Motion({.at = hands, .scale = 0.2}).to(framesPerThrow, {}, Ease::Back), start);
    }
}

void addTitle(Clip& story, const Film& film)
{
    const Art name = withRim(lettering(nameOf(film.app), 84, colorOf(film.app)), 14);
    const Art slogan = withRim(lettering(film.slogan, 38), 10);
    story.add(name).at(0, -206).from(titleFrame).play(motion::popIn(12), titleFrame);
    story.add(slogan).at(0, -108).from(titleFrame + 12).play(motion::popIn(), titleFrame + 12);
    story.add(starBurst(420, 20)).at(0, -200).during(titleFrame, titleFrame + 19);
}

Clip story(const Film& film)
{
    Clip story;
    story.add(backdrop(film.backdrop, screenBackdropWidth));
    addPlaythings(story, film);
    // Appears at frame 36, when the last hop has landed, because it stands still and could not
    // follow the hops.
    story.add(groundShadow(230)).at(feet).from(3 * framesPerHop);
    // The four squashes take 12 frames each from frame 40, so each begins 4 frames ahead of a
    // throw.
    story.add(withRim(mascot(film.app), 7).scaled(1.1))
        .at(feet)
        .play(entrance())
        .play(motion::squash(0.1, framesPerThrow).repeated(4), firstThrow - 4)
        .play(motion::cheer(), lastFrame - 28);
    // Added last, so that the name lies in front of the mascot and the playthings.
    addTitle(story, film);
    // The mascot starts outside the picture, which the app scales by its bounds.
    return story.mask(rect(Size{widestStage, stageHeight})).lasts(lastFrame).solid();
}

// Its origin is its top-right corner. The app makes it small, so it takes touches well to its left too.
Button closeButton()
{
    // The cross spans about -102 to -10, so the clear box adds some 68 of touchable width on its
    // left.
    return pressable(fill(rect(Rect{-170, 0, 170, 100}), palette::clear)
        + roundButton(Glyph::Cross, palette::coral, 92).moved({-56, 54}));
}

}

void addPromoFilms(Jobs& jobs)
{
    for (const auto& film : films) {
        // Holds its own copy of the film, so the job does not depend on the loop that made it.
        jobs.add("Popups/PopupsSWFs/" + std::string(film.movie) + ".movie", "", [film] {
            Clip root;
            root.add("clip", story(film));
            root.add("closeBtn", closeButton());
            return writeMovie(root);
        });
    }
}

}
