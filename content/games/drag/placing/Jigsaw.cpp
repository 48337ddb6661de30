/*
 * Paints a scene as a postcard, cuts it into pieces and deals them onto a mat, to be dragged back
 * into their slots. `makeGame` cuts the painting where it will lie on the stage, then picks the
 * homes, and only then the scale of the waiting pieces, which depends on those homes. A piece, its
 * home and its slot belong together by index, while their names count from 1. Pieces and slots are
 * clips of two looks: waiting or held, empty or filled.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Postcard.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

// A picture is cut into interlocking pieces, which lie on a mat beside its frame.

namespace content {

using namespace placing;

namespace {

// The hero fills the middle. The others keep the corners from being blank.
struct Subject {
    Backdrop place;
    const char* hero;
    const char* lowLeft;
    const char* lowRight;
    const char* high;
    // A stock sound for the finished picture.
    const char* sound = nullptr;
};

using enum Backdrop;
// Where the last field is left out, as for the penguin, the pointer stays null and `makeGame` sets
// no final sound.
constexpr Subject subjects[]{
    {Farm, "cow", "chick", "sunflower", "sun", "cow"},
    {Sea, "whale", "crab", "coral", "pufferfish", "splash"},
    {Town, "fire-engine", "traffic-cone", "bicycle", "helicopter", "siren"},
    {Savanna, "elephant", "grass", "snake", "parrot", "elephant"},
    {Playroom, "teddy-bear", "block", "beach-ball", "balloon", "giggle"},
    {Pond, "duck", "frog", "water-lily", "butterfly", "duck"},
    {Space, "rocket", "alien", "earth", "star", "whoosh"},
    {Garden, "cat", "tulip", "yarn", "bee", "cat"},
    {Snow, "penguin", "sled", "snowman", "snowflake"},
    {Farm, "pig", "carrot", "rooster", "rainbow", "pig"},
    {Sea, "octopus", "starfish", "shell", "fish", "bubbles"},
    {Meadow, "train", "daisy", "sheep", "hot-air-balloon", "train_whistle"},
    {Jungle, "monkey", "banana", "pineapple", "parrot", "monkey"},
    {Party, "cake", "gift", "party-hat", "balloon", "cheer"},
    {Forest, "squirrel", "toadstool", "hedgehog", "maple-leaf"},
    {Beach, "crab", "bucket", "sandcastle", "kite"},
    {Savanna, "giraffe", "turtle", "zebra", "butterfly"},
    {Town, "bus", "moped", "traffic-cone", "airplane", "horn"},
    {Night, "owl", "toadstool", "mouse", "star", "owl"},
    {Garden, "snail", "strawberry", "ladybug", "butterfly"},
    {Sea, "dolphin", "coral", "lobster", "jellyfish", "splash"},
    {Farm, "tractor", "pumpkin", "goose", "sun", "engine"},
    {Desert, "camel", "cactus", "lizard", "hot-air-balloon"},
    {Jungle, "tiger", "hibiscus", "frog", "butterfly", "lion"},
    {Fair, "carousel-horse", "popcorn", "ice-cream", "balloon", "horse"},
    {Snow, "snowman", "penguin", "gift", "snowflake"},
    {Meadow, "dog", "soccer-ball", "tulip", "kite", "dog"},
    {Pond, "sailboat", "swan", "fish", "sun", "splash"},
    {Jungle, "dinosaur", "egg", "turtle", "sun", "bear"},
    {Sky, "helicopter", "rainbow", "hot-air-balloon", "sun", "helicopter"},
    {Farm, "rooster", "chick", "corn", "bee", "rooster"},
    {Forest, "deer", "rabbit", "toadstool", "owl"},
    {Beach, "flamingo", "beach-ball", "starfish", "parrot"},
    {Space, "flying-saucer", "planet", "rocket", "moon", "magic"},
    {Meadow, "peacock", "rose", "snail", "rainbow", "bird"},
    {Fair, "dragon", "castle", "gem", "star", "magic"},
};

struct Cut {
    int columns;
    int rows;
};

// From 2 pieces up to 9. A cut that is listed more than once holds the difficulty for longer, and
// the ramp in `makeGame` takes its end from the size of this array.
constexpr Cut cuts[]{{2, 1}, {3, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 3}, {3, 3}};
constexpr std::array cloths{WoodTable, SkyDots, SunStripes, VioletDots, LeafStripes};
// Dark enough for the shape of every piece to stand out.
constexpr std::array felts{rgb(0x2f8f83), rgb(0x3f6fc4), rgb(0x7556c9), rgb(0xc94f7c)};
// Shared by the clipping of the painting and the cutting, so that the outer corners of the pieces
// follow those of the picture.
constexpr double cornerRadius = 24;
// Small enough for the corner of the frame by Back, and that of the mat by Next, to keep `buttonClearance` from them at
// 4:3.
constexpr Rect frame = Rect::around({-213, -17}, {380, 392});
// The frame ends at x = -23 and its border, 14 wider, at -9, which leaves a gap of 13 before the
// mat.
constexpr Rect mat{4, -226, 414, 418};
constexpr double knobShare = 0.26;
constexpr double heldScale = 0.9;
// The games whose pieces must go in the order of their numbers.
constexpr std::array orderedGames{13, 19, 25};

Postcard paint(const Subject& subject)
{
    Postcard card(frame.size(), subject.place, picture(subject.hero, pictureSide, Facing::Left),
        {.lowLeft = subject.lowLeft, .lowRight = subject.lowRight, .highRight = subject.high});
    // Only the setting is clipped. The hero stays a part of its own, which lets the finale animate
    // it apart from the rest.
    card.setting = clipped(card.setting, roundedRect(card.size, cornerRadius));
    return card;
}

// The largest scale at which the pieces keep off each other and on the mat. It is one for all, so that they still look
// as if they fit together.
double waitingScale(const std::vector<CutPiece>& pieces, const std::vector<Point>& homes)
{
    constexpr double gap = 14;
    // Boxes stand in for the outlines, knobs included, so interlocking shapes are kept further
    // apart than they strictly need.
    const auto sizeOf = [&](std::size_t index) { return pieces[index].outline.bounds().size(); };
    double scale = 1;
    for (std::size_t one = 0; one < pieces.size(); ++one) {
        const Point offCentre = homes[one] - mat.centre();
        // A piece has room on its nearer side only, hence twice the offset. In two columns a piece
        // lies 101 off the centre: 414 - 202 - 14 = 198 is left, and a width of 230 gives a scale
        // of 0.86.
        scale = std::min({scale, (mat.width - 2 * std::abs(offCentre.x) - gap) / sizeOf(one).width,
            (mat.height - 2 * std::abs(offCentre.y) - 2 * gap) / sizeOf(one).height});
        for (std::size_t other = 0; other < one; ++other) {
            const Point apart = homes[one] - homes[other];
            // Two boxes are clear of each other if they are apart in one direction, so the better
            // of the two counts. Pieces 220 wide and 202 apart in a row give (202 - 14) / 440 =
            // 0.43, doubled below to 0.85, because half of each width lies between the centres;
            // `down` is negative there and drops out.
            const double across = (std::abs(apart.x) - gap) / (sizeOf(one).width + sizeOf(other).width);
            const double down = (std::abs(apart.y) - gap) / (sizeOf(one).height + sizeOf(other).height);
            scale = std::min(scale, 2 * std::max(across, down));
        }
    }
    return scale;
}

// Of many deals, the one that lets the pieces be largest. No piece lies where it would in the picture, and none
// touches its slot when it grows in the hand.
std::vector<Point> dealHomes(const std::vector<CutPiece>& pieces, Cut cut, Random& random)
{
    constexpr int deals = 400;
    // The spots form the same grid as the cut, spread over the mat: three columns and two rows are
    // about 135 by 201 apart.
    const auto spots = grid(cut.columns * cut.rows, cut.columns, mat.centre(),
        {(mat.width - 10) / cut.columns, (mat.height - 16) / cut.rows});
    const auto isClear = [](const CutPiece& piece, Point home) {
        // The box at home is tested at the size for the hand, with the margin of 8 included,
        // against the piece's own slot only.
        const auto slot = piece.outline.bounds().grown(8);
        return !Rect::around(home, slot.size() * heldScale).intersects(slot);
    };
    std::vector<Point> best;
    for (int deal = 0; deal < deals; ++deal) {
        std::vector<Point> homes;
        // A derangement leaves no number in its own position, so no piece gets the spot with its
        // own index.
        for (const int spot : random.derangement(static_cast<int>(spots.size())))
            homes.push_back(spots[spot]);
        // The test for an empty `best` must come first, since `waitingScale` reads a home for each
        // piece. On a tie the earlier deal stays.
        if (std::ranges::equal(pieces, homes, isClear)
            && (best.empty() || waitingScale(pieces, homes) > waitingScale(pieces, best)))
            best = homes;
    }
    // Reached when none of the deals passed `isClear`, which can follow from a change to the
    // frame, the mat, the cuts or the knobs.
    if (best.empty())
        throw std::runtime_error("the pieces cannot all lie clear of their slots");
    return best;
}

// As thick as cardboard, and with the middle of its box on the origin.
Art loosePiece(const CutPiece& cut, double scale, double edgeWidth)
{
    // Outline and art are both moved before they are scaled, so they shrink around the same point
    // and stay aligned. The art goes over the white line and hides its inner half.
    const Point middle = cut.outline.bounds().centre();
    const auto outline = cut.outline.moved(-middle).scaled(scale);
    return fill(outline.moved({0, 8}), palette::ink.withAlpha(0.45)) + line(outline, palette::white, edgeWidth)
        + cut.art.moved(-middle).scaled(scale);
}

Clip pieceFor(const CutPiece& cut, double scale, const Art& badge)
{
    // Knobs push the middle of the box away from the middle of the cell. The badge is placed by
    // the cell, then shifted up and to the left by a fixed 22 that does not scale.
    const auto onMat = badge.moved((cut.cell.centre() - cut.outline.bounds().centre()) * scale - Point{22, 22});
    // A piece with a badge keeps its waiting scale in the hand and gets a thicker edge instead of
    // growing, because the place of the badge was worked out for that scale.
    const auto inHand = badge.isEmpty() ? loosePiece(cut, heldScale, 12) : loosePiece(cut, scale, 16) + onMat;
    return looks({padded(loosePiece(cut, scale, 7)) + onMat, inHand});
}

Clip slotFor(const CutPiece& cut, const Art& badge)
{
    // No offset is needed here or where the slot is added: the pieces were cut from a picture
    // already in stage coordinates.
    const auto empty
        = tinted(cut.art, palette::cream, 0.66) + line(cut.outline, rgb(0xa98c62), 4) + badge.moved(cut.cell.centre());
    return looks({empty, cut.art + line(cut.outline, palette::ink.withAlpha(0.3), 2.5)});
}

// The picture comes to life, and moves to the middle of the stage.
Clip finale(const Postcard& painting, const Art& border)
{
    Clip framed;
    // The border was made around the frame on the stage, but the setting around the origin. Moving
    // the border back lines them up, and the clip then starts exactly over the finished puzzle.
    framed.add(border.moved(-frame.centre()) + painting.setting);
    framed.add(cheering(painting.hero.centred(), 6)).at(painting.hero.bounds().centre());
    framed.add(twinkling(frame.size() * 1.1, 9));
    Clip clip;
    constexpr double finaleWidth = 518;
    // The target is given relative to the frame's centre: (213, 41) further on, at (0, 24). The
    // scale is 518 / 380, about 1.36.
    clip.add(framed)
        .at(frame.centre())
        .play(Motion().to(12, {.at = Point{0, 24} - frame.centre(), .scale = finaleWidth / frame.width}), 6);
    return finaleOf(clip.stopAtEnd());
}

Art tileOf(const std::vector<CutPiece>& pieces)
{
    Art tile;
    for (const auto& cut : pieces) {
        // The last piece is drawn pulled out of the picture. It is recognised by its address, so
        // the loop has to go by reference.
        const Point lift = &cut == &pieces.back() ? Point{64, 20} : Point{};
        tile += (cut.art + line(cut.outline, palette::white, 6)).moved(lift);
    }
    return tile;
}

Game makeGame(Level& level)
{
    const auto subject = level.cycle(subjects);
    const auto cut = cuts[level.ramp(0, std::ssize(cuts) - 1)];
    const int count = cut.columns * cut.rows;
    const bool isInOrder = std::ranges::count(orderedGames, level.index) > 0;
    const auto painting = paint(subject);
    // `cutJigsaw` gets `frame` in stage coordinates, so the picture must be moved there first.
    const auto whole = painting.whole().moved(frame.centre());
    const auto pieces = cutJigsaw(whole, frame, cut.columns, cut.rows, level.index, cornerRadius, knobShare);
    const auto homes = dealHomes(pieces, cut, level.random);
    const double scale = waitingScale(pieces, homes);
    const auto badgeOf = [&](int number) { return isInOrder ? turnBadge(number) : Art(); };

    Scene scene;
    const auto border = raised(roundedRect(frame.grown(14), cornerRadius + 12), level.cycle(palette::rainbow));
    scene.add("other", border + raised(roundedRect(mat, 36), level.cycle(felts)));
    if (isInOrder)
        scene.mark("logo");
    // All the slots are added before the first piece, which keeps a dragged piece above slots with
    // higher numbers.
    for (int number = 1; number <= count; ++number)
        scene.add(pieceName(number, "target"), slotFor(pieces[number - 1], badgeOf(number)));
    for (int number = 1; number <= count; ++number)
        addPiece(scene, number, homes[number - 1], pieceFor(pieces[number - 1], scale, badgeOf(number)), "target");
    addFinale(scene, finale(painting, border));
    scene.hand(homes.front(), pieces.front().cell.centre());

    Game game{
        .className = "Puzzle_Act",
        .n = count,
        .instruction = isInOrder ? "jigsaw_in_order" : "jigsaw",
        .backdrop = level.cycle(cloths),
        .hand = Hand::Drag,
        .tile = tileOf(cutJigsaw(whole, frame, 2, 2, level.index, cornerRadius, knobShare)),
        .cast = {subject.hero},
    };
    if (subject.sound)
        game.sounds.final = stockSound(subject.sound);
    game.setScene(scene);
    return game;
}

}

Recipe jigsaw()
{
    return {"jigsaw", makeGame};
}

}
