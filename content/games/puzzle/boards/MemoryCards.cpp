#include "games/Game.h"
#include "games/puzzle/boards/Distinct.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

// Cards that turn over. The app lays them out itself.

namespace content {

using namespace boards;

namespace {

/// What the app measures. With these proportions the cards neither touch side by side at 4:3 nor one above the other on
/// the widest stage.
constexpr Size measuredSize{180, 228};
constexpr Size cardSize{168, 208};
constexpr int quarterTurnFrames = 4;
constexpr int openFrame = 2 * quarterTurnFrames + 1;
constexpr int downFrame = 4 * quarterTurnFrames + 1;
constexpr Pose narrow{.scaleX = 0.3, .scaleY = 1.08};
constexpr Pose away{.scaleX = 0.02, .alpha = 0};

/// One that stands out against the backdrop.
Color backColor(Backdrop place, int number)
{
    auto const around = colorsOf(backdrop(place));
    auto const blendsIn = [&](Color color) { return difference(color, around.front()) < 0.2; };
    constexpr std::array colors{palette::coral, palette::sky, palette::orange, palette::violet};
    auto const color = colors[number % colors.size()];
    return blendsIn(color) ? colors[(number + 1) % colors.size()] : color;
}

Art cardBack(Color color, Path const& emblem)
{
    auto const pale = color.lighter(0.35);
    Art back = card(cardSize, color) + fill(circle(54), pale) + fill(emblem, palette::white);
    for (auto const corner : grid(4, 2, {}, {104, 144}))
        back += sparkle(13, color.lighter(0.6)).moved(corner);
    return back;
}

Art cardFace(std::string const& name, Color color)
{
    return card(cardSize, palette::white, color) + picture(name).fitted(Size{132, 156});
}

/// The side that shows first narrows to its edge, and the other widens from there.
Clip turningCard(Art const& back, Clip const& faces)
{
    auto const turnAway = Motion().to(quarterTurnFrames - 1, narrow, Ease::In).to(1, away, Ease::Hold);
    auto const turnIn = Motion(away).to(1, narrow, Ease::Hold).to(quarterTurnFrames - 1, {}, Ease::Out);

    Clip clip;
    clip.add(back).play(turnAway).play(turnIn, downFrame - quarterTurnFrames);
    clip.add("mc", faces).play(turnIn, openFrame - quarterTurnFrames).play(turnAway, openFrame);
    clip.label(openFrame, "open").lasts(downFrame + 1).stopAt(1);
    return clip.framedBy(Rect::around({}, measuredSize)).solid();
}

Path emblemOf(int number)
{
    Path const emblems[]{star(40, 5, 0.55, 6), heart(68), star(40, 8, 0.68, 6)};
    return emblems[number % std::size(emblems)];
}

Game makeGame(Level& level)
{
    auto const setting = allThemes()[(level.index + 2) % allThemes().size()];
    int const pairs = level.ramp(3, 4);
    auto const names = distinctThings(setting, pairs, level.random);
    auto const color = backColor(setting.backdrop, level.index);
    auto const back = cardBack(color, emblemOf(level.index));

    std::vector<Symbol> faces;
    for (auto const& name : names)
        faces.emplace_back(cardFace(name, color));
    auto const card = turningCard(back, looks(faces));

    Game game{
        .className = "MemoryCards",
        .n = pairs,
        .instruction = "memory_cards",
        .backdrop = setting.backdrop,
        .sounds = {.right = "CommonSounds/Boards/flip.mp3", .final = "CommonSounds/Boards/pair.mp3"},
        .tile = back.turned(-12).moved({-62, 0}) + cardFace(names.front(), color).turned(8).moved({48, 6}),
        .cast = names,
    };
    game.setScene(Scene());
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
