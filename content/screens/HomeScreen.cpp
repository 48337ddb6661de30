/*
 * Builds the opening screen as one timeline on which the xylophone, friends, logo letters and play
 * button come in at staggered frames and then rest. Children added later lie in front, so the
 * order of the calls in `homeScene` is also the depth, from the landscape up to the button. The
 * timeline stops at its end, while the hops and drifts are loops in clips of their own. An
 * entrance that is moved or lengthened has to be over by the rest frame.
 */
#include "screens/HomeScreen.h"

#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/backdrops/Scenery.h"
#include "screens/Logo.h"
#include "screens/Woodland.h"

// This screen runs at 60 frames a second.

namespace content {

namespace {

constexpr Point logoPlace{0, -208};
constexpr Point playPlace{0, 72};
constexpr double playDiameter = 216;
// From here on all that has come in lies still, and is merged.
constexpr int restFrame = 84;

Art rainbow()
{
    constexpr Point centre{0, 140};
    constexpr double bandWidth = 17;
    Art art;
    double radius = 256;
    for (Color color : palette::rainbow) {
        // One unit wider than the step to the next band, so that no gap shows between two colours.
        art += line(arc(centre, radius, 180, 360), color.lighter(0.35), bandWidth + 1);
        radius -= bandWidth;
    }
    return art + sketch::mirrored(scenery::cloud({225, 112}, 200, palette::white));
}

// The way to the play button is a xylophone. The nearest bar comes first.
std::vector<Art> xylophoneBars()
{
    constexpr std::array colors{palette::violet, palette::sky, palette::sun, palette::orange};
    std::vector<Art> bars;
    double y = 326;
    double scale = 1;
    for (Color color : colors) {
        const Art nails = sketch::mirrored(sketch::disc({112, 0}, 6, palette::white));
        bars.push_back((raised(roundedRect(Size{280, 34}, 17), color) + nails).scaled(scale).moved({0, y}));
        // The step uses the scale of the bar just made, so it must come before the scale shrinks.
        // The bars lie at 326, 280, about 241 and about 209, closing up with distance.
        y -= 46 * scale;
        scale *= 0.84;
    }
    return bars;
}

Art landscape()
{
    const Art path = sketch::shape("M-50 150 H50 Q90 250 185 360 H-185 Q-90 250 -50 150 z", rgb(0xfdf0c4));
    return woodland(rainbow()) + path;
}

Child& addAroundItsCentre(Clip& scene, const Art& art)
{
    // Scaling works around a child's origin. Moving the art's centre there and the child back by
    // as much leaves the picture in place, but lets it grow from its own middle.
    return scene.add(art.centred()).at(art.bounds().centre());
}

void addXylophone(Clip& scene)
{
    int start = 4;
    for (const auto& bar : xylophoneBars()) {
        addAroundItsCentre(scene, bar).from(start).play(motion::popIn(16), start);
        start += 7;
    }
}

void addLogo(Clip& scene)
{
    int start = 2;
    // The loose letters end one frame before the whole logo appears, so the two are not seen
    // together. Both are offset by `logoPlace`, as any difference would show as a jump.
    for (const auto& letter : logoLetters()) {
        addAroundItsCentre(scene, letter.moved(logoPlace))
            .during(start, restFrame - 1)
            .play(motion::dropIn(230, 38), start);
        start += 5;
    }
    scene.add(logo()).at(logoPlace).from(restFrame);
}

struct Friend {
    std::string_view icon;
    double size;
    Point feet;
    // Frames between two hops.
    int patience;
};

void addFriends(Clip& scene)
{
    // On a 4:3 stage the column of more apps covers the right edge from 340 on, so the giraffe keeps left of it.
    constexpr std::array friends{
        Friend{"giraffe", 250, {215, 246}, 290},
        Friend{"elephant", 235, {-320, 240}, 230},
        Friend{"rabbit", 112, {205, 282}, 110},
        Friend{"hedgehog", 96, {-218, 292}, 170},
    };
    int start = 14;
    for (const auto& [name, size, feet, patience] : friends) {
        // They are all drawn facing left, and all look at the play button.
        const Art art = (feet.x < 0 ? icon(name, size).flipped() : icon(name, size)).standingOn({});
        const Motion hops = motion::bounce(18, 22).repeated(2).delayed(patience);
        // The shadow is a child of its own beneath the friend, so it stays on the ground during
        // the hops.
        scene.add(groundShadow(art.width() * 0.9)).at(feet).from(start).play(motion::fadeIn(12), start);
        scene.add(looping(art, hops)).at(feet).from(start).play(motion::popIn(24), start);
        start += 8;
    }
}

void addSkyLife(Clip& scene)
{
    scene.add(looping(scenery::cloud({}, 130), motion::drift({40, 0}, 900))).at(-440, -120);
    scene.add(looping(scenery::cloud({}, 110), motion::drift({-36, 0}, 780))).at(470, -150);
    scene.add(looping(icon("butterfly", 62).turned(20), motion::drift({26, 22}, 300))).at(-330, -62);
    scene.add(looping(icon("honeybee", 50), motion::bob(12, 110))).at(372, -62);
}

Clip playButton()
{
    const Art face = roundButton(Glyph::Play, palette::coral, playDiameter);
    // The button waits on frame 1, where only the inner loop moves. Once played, it shrinks,
    // swells and settles in 5 + 8 + 6 = 19 frames, with the stars from frame 4, and stops again.
    Clip button;
    button.add(looping(face, motion::bounce(14, 26).delayed(70)))
        .play(Motion().to(5, {.scale = 0.86}, Ease::Out).to(8, {.scale = 1.12}, Ease::Out).to(6, {}));
    button.add(starBurst(playDiameter, 17)).from(4).untouchable();
    return button.stopAt(1).stopAtEnd().solid();
}

Clip homeScene()
{
    Scene scene;
    scene.add(landscape());
    addSkyLife(scene);
    addXylophone(scene);
    addFriends(scene);
    addLogo(scene);
    // The entrance runs from frame 34 to 60, well before the rest frame.
    scene.add("playBtn", playButton())
        .at(playPlace)
        .play(Motion({.scale = 0.2, .alpha = 0}).to(26, {}, Ease::Back), 34);
    scene.mark("bottomBar");
    return scene.lasts(restFrame + 2).stopAtEnd();
}

}

void addHomeScreen(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/HomeScreen_new.movie", "", [] { return writeMovie("homescreen", homeScene()); });
}

}
