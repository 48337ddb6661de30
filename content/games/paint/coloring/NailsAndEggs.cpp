/*
 * Builds three kinds of painting game from shared parts. A Model holds blank shapes between the
 * art below and above them; handOf() and eggsOf() make one, and otherHand() mirrors a hand. For
 * the dragged games, brushGame() turns a model and a run of polishes into targets and brushes that
 * are tied together by the names obj1, obj2 and so on. The tapped nails take only the colours of
 * the polishes and go through a Page with numbered regions instead. Models are drawn in the
 * coordinates of the easel sheet, so their parts join the scene without being moved.
 */
#include "games/paint/coloring/TapScene.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <algorithm>
#include <fmt/core.h>

// Nails that are tinted by taps, and nails and eggs that take the pattern of the brush that is dragged over them.

namespace content {

using namespace sketch;

namespace {

enum class Pattern { Dots, Hearts, Stars, Stripes };

struct Polish {
    Color color;
    Pattern pattern;
};

// Blank shapes to paint, between what is under and over them.
struct Model {
    Art under;
    // Their order matters: brushGame() numbers the targets by it and points the hand at the third,
    // and tileOf() deals out the polishes by it.
    std::vector<Path> blanks;
    Art over;
};

constexpr std::array skins{rgb(0xffd3ae), rgb(0xb97a4e), rgb(0xe8ac7a)};
// Neighbours differ in both colour and pattern, also from the last back to the first.
// polishesFrom() takes a run of neighbours, so up to six polishes in one game are all different.
constexpr std::array polishes{Polish{crayon::red, Pattern::Dots}, Polish{crayon::purple, Pattern::Stars},
    Polish{crayon::pink, Pattern::Hearts}, Polish{crayon::blue, Pattern::Stripes}, Polish{crayon::green, Pattern::Dots},
    Polish{crayon::orange, Pattern::Stars}};

// A child's hand that comes out of a sleeve, with a ring on one finger.
Model handOf(Color skin, Color sleeve)
{
    struct Finger {
        Point knuckle;
        Point tip;
        double width;
    };
    constexpr std::array fingers{Finger{{-84, 190}, {-226, 62}, 96}, Finger{{-78, 50}, {-118, -150}, 90},
        Finger{{6, 40}, {-2, -198}, 92}, Finger{{88, 50}, {110, -164}, 90}, Finger{{150, 96}, {210, -62}, 84}};
    constexpr size_t ringFinger = 3;

    Model hand;
    Path outline
        = svgPath("M-124 40 Q10 -30 176 50 Q204 110 168 196 Q150 240 122 266 V340 H-72 V272 Q-136 230 -124 40 Z");
    Art marks;
    for (const auto& [knuckle, tip, width] : fingers) {
        outline = unite(outline, thicken(segment(knuckle, tip), width));
        // Nail, crease and ring are drawn for a finger that points straight up with its tip at the
        // origin. Such a finger has the angle -90, as y grows downwards, hence the 90 added: it is
        // turned by 0 and only moved.
        const auto along = Transform::turn((tip - knuckle).angle() + 90).then(Transform::move(tip));
        // The nail of this finger is not yet added, so the number of blanks is the index of the
        // finger. Below the push_back the ring would land one finger too early.
        if (hand.blanks.size() == ringFinger)
            marks += (box({-47, 124, 94, 16}, palette::sun, 8) + withRim(fill(heart(40), sleeve), 4).moved({0, 132}))
                         .transformed(along);
        hand.blanks.push_back(svgPath("M-32 -4 a32 33 0 0 1 64 0 v22 q0 28 -32 28 t-32 -28 z").transformed(along));
        marks += stroke("M-15 88 q15 -7 30 0", skin.darker(0.16), 4).transformed(along);
    }
    marks += repeated(stroke("M0 0 q7 5 14 0", skin.darker(0.16), 4), 3, {76, 0}).moved({-72, 72});
    const auto cuff = box({-92, 284, 234, 70}, sleeve, 14)
        + repeated(outlined(circle(21), palette::white, sleeve.lighter(0.4), 3), 7, {35, 0}).centred({25, 284});
    // The cuff reaches down past the hand, and clipping to the sheet keeps the sleeve within its
    // rounded edge.
    hand.under
        = clipped(outlined(soften(outline, 7), skin, skin.darker(0.3), 5) + marks + cuff, sheetOutline(easelSheet));
    for (const auto& nail : hand.blanks)
        hand.over += line(nail, skin.darker(0.4), 4);
    return hand;
}

Model otherHand(Model hand)
{
    // Scaling by -1 mirrors about x = 0, and the move brings the result back over the sheet: x
    // becomes 2 * centre - x, so a point 50 right of the centre lands 50 left of it.
    const auto mirror = Transform::scale(-1, 1).then(Transform::move({2 * easelSheet.centre().x, 0}));
    for (auto& nail : hand.blanks)
        nail = nail.transformed(mirror);
    return {hand.under.transformed(mirror), hand.blanks, hand.over.transformed(mirror)};
}

// In two rows of nests, up a hill.
Model eggsOf(int count)
{
    Model eggs;
    const auto shell = svgPath("M0 -104 C52 -104 80 -10 80 30 C80 126 -80 126 -80 30 C-80 -10 -52 -104 0 -104 Z");
    constexpr double scale = 1.04;
    // The upper row gets the smaller half: 3 eggs stand as 1 above 2, and 5 as 2 above 3. It comes
    // first so that the nests of the lower row are drawn over it.
    auto feet = row(count / 2, easelSheet.at(0.5, 0.54), 216);
    std::ranges::copy(
        row(count - count / 2, easelSheet.at(0.5, 0.97), count > 3 ? 216 : 330), std::back_inserter(feet));
    for (const auto foot : feet) {
        // The lowest point of the nest is at y = 130. Lifting by 130 before scaling puts it on the
        // origin, so that the scale does not shift it off its foot.
        const auto place = Transform::move({0, -130}).then(Transform::scale(scale, scale)).then(Transform::move(foot));
        eggs.blanks.push_back(shell.transformed(place));
        eggs.over += line(eggs.blanks.back(), palette::ink, 5);
        eggs.over += (shape("M-92 70 Q0 104 92 70 Q84 130 0 130 Q-84 130 -92 70 Z", palette::wood)
            + stroke("M-70 94 q40 18 80 10 M-10 118 q50 0 76 -24", palette::brown, 4))
                         .transformed(place);
    }
    return eggs;
}

Art motifOf(Pattern pattern, double size)
{
    switch (pattern) {
    case Pattern::Dots:
        return disc({}, size * 0.3, palette::white);
    case Pattern::Hearts:
        return fill(heart(size * 0.85), palette::white);
    case Pattern::Stars:
        return fill(star(size * 0.48), crayon::yellow);
    case Pattern::Stripes:
        // Wider than the distance between columns in painted(), so that the pieces run together
        // into one band: with a step of 20 the size is 17, and bars 51 long start 24 apart.
        return box(Rect::around({}, {size * 3, size * 0.4}), palette::white);
    }
    return {};
}

// Lays five rows of four motifs over the blank and cuts off what sticks out. The spacing comes
// from the width of the blank, so that a nail and an egg show the pattern in proportion.
Art painted(const Path& blank, const Polish& polish)
{
    const auto bounds = blank.bounds();
    const double step = bounds.width / 3;
    Art motifs;
    for (int row = -2; row <= 2; ++row) {
        // Odd rows start half a column further left, which staggers the motifs. Row -1 counts as
        // odd too, since -1 % 2 is -1 and not 0. With a step of 20, even rows start at -24 and odd
        // ones at -36.
        const Point first{(row % 2 ? -1.5 : -1) * step * 1.2, row * step};
        motifs += repeated(motifOf(polish.pattern, step * 0.85), 4, {step * 1.2, 0}).moved(bounds.centre() + first);
    }
    return fill(blank, polish.color) + clipped(motifs, blank);
}

Clip brushOf(const Polish& polish)
{
    // Within the bristles after the turn and the scaling: about 48 from the origin, where the
    // bristles reach from about 20 to 59.
    constexpr Point tip{-34, 34};
    const auto bristles = svgPath("M-11 22 H11 Q16 48 0 66 Q-16 48 -11 22 Z");
    const auto handle = roundedRect({-23, -56, 46, 70}, 16);
    const auto brush = outlined(bristles, polish.color, polish.color.darker(), 2)
        + box({-13, 8, 26, 18}, palette::grey, 3) + painted(handle, polish) + line(handle, polish.color.darker(), 3);
    Clip clip;
    clip.add(padded(withRim(brush.turned(45).scaled(0.9), 3)));
    clip.add("_end", disc({}, 12, palette::clear)).at(tip);
    return clip.solid();
}

// Frame 1 is the white blank, and frame index + 2 shows it in the polish of that index. The label
// of a frame is the name that brushGame() gives to the brush: the second polish is obj2, on frame
// 3.
Clip targetOf(const Path& blank, const std::vector<Polish>& chosen)
{
    Clip target;
    target.add(fill(blank, palette::white)).on(1);
    for (int index = 0; index < std::ssize(chosen); ++index) {
        target.add(painted(blank, chosen[index])).on(index + 2);
        target.add(playingOnce(sparkle(16), motion::popIn().then(motion::popOut())))
            .at(blank.bounds().at(0.7, 0.3))
            .on(index + 2);
        target.label(index + 2, fmt::format("obj{}", index + 1));
    }
    // Without the stop the target would run on through the painted frames by itself.
    return target.stopAt(1);
}

Art tileOf(const Model& model, const std::vector<Polish>& chosen)
{
    Art tile = model.under;
    // Polishes repeat when there are more blanks than polishes: five nails in three polishes take
    // 0, 1, 2, 0, 1. The list must not be empty, as its size is the divisor.
    for (size_t index = 0; index < model.blanks.size(); ++index)
        tile += painted(model.blanks[index], chosen[index % chosen.size()]);
    return tile + model.over;
}

Art salon(int index)
{
    constexpr std::array cloths{rgb(0xffe0ee), rgb(0xe2f4ff), rgb(0xece4ff)};
    return board(easelSheet) + fill(sheetOutline(easelSheet), cloths[index % cloths.size()])
        + sparkle(26).moved({-290, -200}) + sparkle(18).moved({270, -210}) + sparkle(22).moved({276, 250});
}

std::vector<Polish> polishesFrom(int first, int count)
{
    std::vector<Polish> chosen;
    for (int index = first; index < first + count; ++index)
        chosen.push_back(polishes[index % polishes.size()]);
    return chosen;
}

// Whether the arrow over the first brush is the scene's single one, or the first of the numbered kind.
enum class Arrow { Single, Numbered };

// Needs at least one polish and three blanks, since the arrow and the hand use the first home and
// the third blank. The order of adding is the order of stacking: paint lies under the model's
// outlines, and the brushes lie over both.
Game brushGame(const Art& setting, const Model& model, const std::vector<Polish>& chosen, Arrow arrow)
{
    const auto homes = chipPlaces(static_cast<int>(chosen.size()));
    Scene scene;
    scene.add(setting + model.under + paintTray(homes));
    for (size_t index = 0; index < model.blanks.size(); ++index)
        scene.add(fmt::format("target{}", index + 1), targetOf(model.blanks[index], chosen));
    scene.add(model.over);
    // Named in the order of the labels in targetOf(). Changing the names or the order on one side
    // alone would give a brush the paint of another.
    for (size_t index = 0; index < chosen.size(); ++index)
        scene.add(fmt::format("obj{}", index + 1), brushOf(chosen[index])).at(homes[index]).touchTarget();
    if (arrow == Arrow::Numbered)
        scene.mark("multiTapArrow");
    scene.add(arrow == Arrow::Numbered ? "tapArrow1" : "tapArrow", tapArrow())
        .at(homes.front() - Point{0, 56})
        .untouchable();
    scene.mark("real");
    scene.hand(homes.front(), model.blanks[2].bounds().centre());

    Game game{
        .className = "Colouring_Act",
        .backdrop = Backdrop::SkyDots,
        .hand = Hand::Drag,
        .tile = tileOf(model, chosen),
    };
    game.setScene(scene);
    return game;
}

Game makeBrushedNails(Level& level)
{
    const auto chosen = polishesFrom(level.index * 2, level.ramp(2, 4));
    // The sleeve takes the last polish, so it matches one of the brushes. Cloth and skin start one
    // step further on than the cloth in makeTappedNails().
    const auto hand = otherHand(handOf(skins[(level.index + 1) % skins.size()], chosen.back().color));
    auto game = brushGame(salon(level.index + 1), hand, chosen, Arrow::Single);
    game.name = fmt::format("NailArt_brush_{}", level.index + 1);
    game.instruction = "brush_the_nails";
    game.cast = {fmt::format("hand-and-{}-brushes", chosen.size())};
    return game;
}

Game makeEggs(Level& level)
{
    const int count = 3 + 2 * level.index;
    const auto hill = clipped(oval(easelSheet.at(0.5, 1), {1100, 760}, crayon::lime), sheetOutline(easelSheet));
    const auto lawn = board(easelSheet) + tinted(surroundings(Setting::Grass, easelSheet) + hill, palette::white, 0.25);
    // Eggs grow by two a level and polishes by one: 3 eggs with 3 polishes, then 5 with 4.
    auto game = brushGame(lawn, eggsOf(count), polishesFrom(1 + level.index * 2, 3 + level.index), Arrow::Numbered);
    game.instruction = "brush_them_all";
    game.cast = {fmt::format("{}-eggs", count)};
    return game;
}

Game makeTappedNails(Level& level)
{
    const auto hand = handOf(level.cycle(skins), level.cycle(std::array{palette::sky, palette::coral, palette::leaf}));
    std::vector<Color> paints;
    for (const auto& polish : polishesFrom(level.index * 2, level.ramp(3, 5)))
        paints.push_back(polish.color);

    Page page{.lines = hand.over};
    Art jewels;
    for (const auto& nail : hand.blanks) {
        // The size is read before the patch is added, so it is the index of this nail, and the
        // paints go round when they are fewer than the nails.
        page.patches.push_back({nail, {}, paints[page.patches.size() % paints.size()]});
        jewels += sparkle(15).moved(nail.bounds().centre());
    }

    Scene scene;
    scene.add(salon(level.index));
    scene.add("other", hand.under);
    addNumberedRegions(scene, page.patches);
    scene.add("borderColoring", page.lines).untouchable();
    addSwatches(scene, paints);
    scene.mark("multiTapArrow");
    int number = 0;
    for (const auto& nail : hand.blanks)
        scene.add(fmt::format("tapArrow{}", ++number), tapArrow()).at(nail.bounds().at(0.5, 0)).hidden().untouchable();
    // Only now, after the outlines have gone into the scene: the jewels show in the finale and on
    // the tile, but not while the nails are being painted.
    page.lines += jewels;
    scene.add("real", finaleOf(page, motion::shake(10, 20), hand.under)).hidden().untouchable();

    Game game{
        .className = "Colouring_Act",
        .name = fmt::format("NailArt_tap_{}", level.index + 1),
        .n = static_cast<int>(hand.blanks.size()),
        .instruction = "tap_the_nails",
        .backdrop = Backdrop::CoralDots,
        .tile = hand.under + page.colored(),
        .cast = {fmt::format("hand-and-{}-polishes", paints.size())},
    };
    game.setScene(scene);
    return game;
}

}

Recipe tappedNails()
{
    return {"tapped_nails", makeTappedNails};
}

Recipe brushedNails()
{
    return {"brushed_nails", makeBrushedNails};
}

Recipe paintedEggs()
{
    return {"painted_eggs", makeEggs};
}

}
