#include "games/Game.h"
#include "games/cast/Postcard.h"
#include "games/puzzle/Audience.h"
#include "games/puzzle/boards/Distinct.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

// Cards that turn over. The app lays them out itself.

namespace content {

using namespace boards;

namespace {

// The app makes every card as large as its `measured` box allows.
struct Format {
    Size measured;
    Rect face;
    double radius;
    // How many columns of cards stay near the middle on a stage of any width, and so can hide a pet, and how far apart.
    int hiders;
    double hiderSpacing;
    double feetLine;
    double petHeight;
    double balloonWidth;
};

constexpr Format sixCards{{212, 230}, {-106, -115, 212, 221}, 44, 1, 0, 214, 76, 38};
// At 4:3 these only just fit side by side, and their round corners keep clear of the Next button.
constexpr Format eightCards{{180, 230}, {-89, -115, 178, 212}, 68, 2, 232, 198, 84, 34};
// Where the hiders of the upper and the lower row stand, from the middle: behind their cards at every width of stage.
// Where the rows would meet Back or Next, as at 4:3, the app draws them together and shrinks the cards, so the hiders
// stay small and near the rows' inner edges.
constexpr double balloonsMiddle = 183;

constexpr int quarterTurnFrames = 4;
constexpr int openFrame = 2 * quarterTurnFrames + 1;
constexpr int downFrame = 4 * quarterTurnFrames + 1;
constexpr Pose narrow{.scaleX = 0.3, .scaleY = 1.08};
constexpr Pose away{.scaleX = 0.02, .alpha = 0};

// One that stands out against the backdrop.
Color backColor(Backdrop place, int number)
{
    const auto around = colorsOf(backdrop(place));
    const auto blendsIn = [&](Color color) { return difference(color, around.front()) < 0.2; };
    constexpr std::array colors{palette::coral, palette::sky, palette::orange, palette::violet};
    const auto color = colors[number % colors.size()];
    return blendsIn(color) ? colors[(number + 1) % colors.size()] : color;
}

Art blankCard(const Format& format, Color face, Color border)
{
    constexpr double edge = 9;
    return raised(roundedRect(format.face, format.radius), border)
        + fill(roundedRect(format.face.grown(-edge), format.radius - edge), face);
}

Art cardBack(const Format& format, Color color, const Path& emblem)
{
    Art pattern = fill(circle(54), color.lighter(0.35)) + fill(emblem, palette::white);
    for (const auto corner : grid(4, 2, {}, format.face.size() * 0.56))
        pattern += sparkle(12, color.lighter(0.6)).moved(corner);
    return blankCard(format, color, palette::white) + pattern.moved(format.face.centre());
}

Art cardFace(const Format& format, const std::string& name, Color color)
{
    return blankCard(format, palette::white, color) + picture(name).fittedInto(format.face.grown(-24));
}

// The side that shows first narrows to its edge, and the other widens from there.
Clip turningCard(const Format& format, const Art& back, const Clip& faces)
{
    const auto turnAway = Motion().to(quarterTurnFrames - 1, narrow, Ease::In).to(1, away, Ease::Hold);
    const auto turnIn = Motion(away).to(1, narrow, Ease::Hold).to(quarterTurnFrames - 1, {}, Ease::Out);

    Clip clip;
    clip.add(back).play(turnAway).play(turnIn, downFrame - quarterTurnFrames);
    clip.add("mc", faces).play(turnIn, openFrame - quarterTurnFrames).play(turnAway, openFrame);
    clip.label(openFrame, "open").lasts(downFrame + 1).stopAt(1);
    // The corners of the frame lie beyond the card's round ones, and near Next.
    return clip.framedBy(Rect::around({}, format.measured), Clip::FrameTouches::PassedOn).solid();
}

Path emblemOf(int number)
{
    const Path emblems[]{star(40, 5, 0.55, 6), heart(68), star(40, 8, 0.68, 6)};
    return emblems[number % std::size(emblems)];
}

// What a pet sits on, or floats in.
Art perchIn(Backdrop place)
{
    if (!hasGround(place))
        return soapBubble(250).faded(0.6).moved({0, -225});
    return place == Backdrop::Pond ? raised(ellipse({0, -16}, {300, 70}), palette::leaf) : groundShadow(260);
}

// Fanned out from a bow at the origin.
Art balloonBunch(int variant, double width)
{
    Art bunch;
    for (const double degrees : {-22.0, 22.0, 0.0}) {
        const auto color = palette::rainbow[variant++ % palette::rainbow.size()];
        bunch += balloon(color, width).moved({0, -1.34 * width}).turned(degrees);
    }
    const auto loop = fill(ellipse({width * 0.2, width * 0.12}), palette::coral);
    return bunch + loop.turned(-25).moved({-width * 0.1, 0}) + loop.turned(25).moved({width * 0.1, 0})
        + sketch::disc({}, width * 0.06, palette::coral.darker(0.15));
}

// Pets hide behind the lower cards and bunches of balloons behind the upper ones, which nothing gives away.
Scene hiders(Backdrop place, const Format& format, int variant)
{
    Scene scene;
    for (const auto feet : row(format.hiders, {0, format.feetLine}, format.hiderSpacing)) {
        const Point bow{feet.x, 0.9 * format.balloonWidth - balloonsMiddle + 8};
        scene.add(idling(balloonBunch(variant, format.balloonWidth), variant)).at(bow).untouchable();
        const auto pet = petNumber(variant).joyful();
        const double scale = format.petHeight / pet.bounds().height;
        scene.add(perchIn(place).scaled(scale)).at(feet);
        scene.add(pet).at(feet).scaled(scale).untouchable();
        variant += 3;
    }
    return scene;
}

Game makeGame(Level& level)
{
    auto setting = allThemes()[(level.index + 2) % allThemes().size()];
    setting.backdrop = asPlaceToStay(setting.backdrop);
    const int pairs = level.ramp(3, 4);
    const auto& format = pairs == 3 ? sixCards : eightCards;
    const auto names = distinctThings(setting, pairs, level.random);
    const auto color = backColor(setting.backdrop, level.index);
    const auto back = cardBack(format, color, emblemOf(level.index));

    std::vector<Symbol> faces;
    for (const auto& name : names)
        faces.emplace_back(cardFace(format, name, color));
    const auto card = turningCard(format, back, looks(faces));

    Game game{
        .className = "MemoryCards",
        .n = pairs,
        .instruction = "memory_cards",
        .backdrop = setting.backdrop,
        .sounds = {.right = "CommonSounds/Boards/flip.mp3", .final = "CommonSounds/Boards/pair.mp3"},
        .tile = back.turned(-12).moved({-62, 0}) + cardFace(format, names.front(), color).turned(8).moved({48, 6}),
        .cast = names,
    };
    game.setScene(hiders(setting.backdrop, format, level.index));
    for (int pair = 1; pair <= pairs; ++pair) {
        game.root.add("o" + std::to_string(pair), card);
        game.root.add("o" + std::to_string(pair) + "Copy", card);
    }
    return game;
}

}

Recipe memoryCards()
{
    return {"memory", makeGame};
}

}
