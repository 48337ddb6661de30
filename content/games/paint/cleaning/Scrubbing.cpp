/*
 * Builds four chore games, each from a Level that supplies colours, counts and random placement. A
 * builder fills a Scene from the back forwards: scenery and the "real" before-and-after clip, then
 * numbered stains or heaps, then whatever must overlap them. It collects the same patches into a
 * picture for the tile, and rubbingGame finishes the scene with a tool. The recipes at the end
 * pair a name with a builder.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Chores about the house: dishes, windows, teeth and fallen leaves.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

constexpr auto className = "BrushThrough_Act";
constexpr Point middle{-100, -10};
constexpr Rect wholeStage = Rect::around({}, {widestStage, stageHeight});

/// The closing animation: one look until the app plays it, and then the other among stars.
Clip beforeAndAfter(Symbol before, Symbol after)
{
    // Frame 1 holds the first look and stops there; the second look and the stars share the frames
    // from 2 on, so playing past the stop swaps everything at once.
    Clip clip;
    clip.add(std::move(before)).on(1);
    clip.add(std::move(after)).from(2);
    clip.add(twinkling({480, 400}, 10)).from(2).at(middle);
    return clip.stopAt(1).stopAtEnd();
}

/// Something that pops at the first touch of the stain that it sticks to, so that it cannot be left over.
void addPopper(Scene& scene, int number, Art const& art, Point place)
{
    // The popper is placed at `place`, so the stain's bounds are shifted back by that much to
    // cover the stain again. A stain centred on (100, 50) with a popper at (100, 50) gives a
    // rectangle centred on the origin. The stain is looked up by name, so addStain must have run
    // for this number first.
    auto const reach = scene.child(fmt::format("_target{}", number)).bounds().moved(-place);
    Clip waiting = still(fill(rect(reach), palette::clear));
    waiting.add(idling(art, number));
    Clip popping = playingOnce(art, motion::popOut());
    popping.add(burst(70, {soapBubble(13), sparkle(12, palette::sun)}, 8, 12));
    scene.add(fmt::format("obj{}", number), looks({waiting, popping})).at(place);
}

void addStain(Scene& scene, int number, Art const& patch, Art const& trace)
{
    scene.add(fmt::format("_target{}", number), stain(patch, trace));
}

Art dish(std::string const& name, Color color)
{
    // A pot or teapot is drawn at 420 + 40 = 460 and a cup at 380. Names without a case of their
    // own become a picture of 420 * 0.4 = 168 on a plate.
    constexpr double side = 420;
    if (name == "bowl")
        return bowl({480, 270}, color).labelled(picture("strawberry")).whole();
    if (name == "pot" || name == "cup" || name == "teapot")
        return withMainColor(picture(name, name == "cup" ? 380 : side + 40), color.lighter(0.15));
    return plate({side, side}, color).whole() + picture(name, side * 0.4);
}

Art sink(Random& random)
{
    constexpr Color steel = rgb(0xc3cbdf);
    Art suds;
    for (auto const place : row(8, {0, -4}, 72))
        suds += foam(46, random).moved(place);
    return layered({
                       stroke("M-290 0 v-170 q0 -40 36 -40 q30 0 34 34", steel.darker(0.1), 24),
                       suds,
                       shape("M-300 20 h600 q-8 90 -70 90 h-460 q-62 0 -70 -90 z", steel),
                       box({-320, 0, 640, 32}, steel.lighter(0.5), 16),
                   })
        .moved({middle.x - 20, 215});
}

Game makeDishes(Level& level)
{
    constexpr std::array dishes{"rabbit-face", "cup", "pot", "bowl", "sunflower", "teapot"};
    constexpr std::array leftovers{"broccoli", "cookie", "carrot", "blueberries", "cheese", "lemon"};
    constexpr std::array sauces{rgb(0xb8431f), mudColor};
    std::string const name = level.cycle(dishes);
    auto const art = dish(name, accentOf(level)).standingOn({middle.x, 200});
    int const count = level.ramp(8, 11);
    // The rectangle ends at y = -360 + 510 = 150. The sink sits at y = 215 and hides the foot of
    // the dish, so stains are kept above it, where the sponge can be seen to reach them.
    auto const spots = spotsOn(clipped(art, rect({-480, -360, 960, 510})), count, level.random);

    Scene scene;
    scene.add("real", beforeAndAfter(art, looping(art, motion::bounce().wait(4))));
    Art dirt;
    for (int number = 1; auto const spot : spots) {
        auto const sauce = level.cycle(sauces);
        // A splat near the rim would hang over the edge, so it is cut to the dish's outline.
        auto const patch = clipped(splat(46, level.random, sauce).moved(spot), coverage(art));
        addStain(scene, number++, patch, specks(40, level.random, sauce).moved(spot));
        dirt += patch;
    }
    // Runs after the stains because addPopper needs their bounds. Integer division gives the first
    // third of them a leftover: 8 stains get 2 and 11 get 3. The index is one less than the
    // number, so each popper sits on the stain that shares its number.
    for (int number = 1; number <= count / 3; ++number)
        addPopper(scene, number, picture(level.cycle(leftovers), 58), spots[number - 1]);
    // Added after the dish and its stains so that the dish appears to stand in the sink.
    scene.add(sink(level.random) + toolStand(Stand::Shelf, accentOf(level)));
    return rubbingGame(scene, sponge(), spots.front(), "bubbles",
        {.className = className,
            .n = count,
            .instruction = "scrub_dishes",
            .backdrop = Backdrop::Kitchen,
            .tile = art + dirt,
            .cast = {"dish:" + name}});
}

Art windowFrame(Path const& pane, Color color)
{
    auto const curtain = shape("M-318 -240 h110 q-6 170 -72 260 q26 80 20 176 h-58 z", color.lighter(0.2))
        + stroke("M-288 -220 v210 M-256 -220 q0 100 -22 190", color, 5) + stroke("M-314 22 h34", palette::sun, 14);
    // The pane is stroked and not filled, which leaves the glass open to the view added before it.
    return line(pane, rgb(0xd9d2e2), 30) + line(pane, palette::white, 22) + box({-300, 204, 600, 30}, palette::wood, 12)
        + mirrored(curtain) + stroke("M-330 -240 h660", palette::brown, 16);
}

Game makeWindow(Level& level)
{
    struct View {
        char const* visitor;
        Backdrop place;
    };
    constexpr std::array<View, 6> views{
        {{"horse", Backdrop::Farm}, {"deer", Backdrop::Forest}, {"snowman", Backdrop::Snow},
            {"giraffe", Backdrop::Savanna}, {"bus", Backdrop::Town}, {"crab", Backdrop::Beach}}};
    constexpr std::array wallpapers{
        Backdrop::SunStripes, Backdrop::SkyDots, Backdrop::CoralDots, Backdrop::LeafStripes};
    constexpr Color grime = rgb(0x8f7a58);
    auto const view = level.cycle(views);
    auto const pane = roundedRect({520, 410}, level.index % 2 ? 90 : 24);
    auto const outside = clipped(backdrop(view.place).scaled(0.6), pane).moved(middle);
    auto const visitor = picture(view.visitor, 270).standingOn(middle + Point{0, 175});
    auto const frame = windowFrame(pane, accentOf(level)).moved(middle);
    constexpr int rows = 3;
    int const columns = level.ramp(4, 5);
    // The column pitch shrinks as columns are added, 440 / 4 = 110 or 440 / 5 = 88, so the grid
    // keeps to the width of the pane. Three rows make 12 or 15 stains.
    auto const spots = grid(rows * columns, columns, middle, {440.0 / columns, 128});

    Scene scene;
    scene.add(outside);
    scene.add("real", beforeAndAfter(visitor, looping(visitor, motion::bounce().wait(4))));
    Art dirt;
    for (int number = 1; auto spot : spots) {
        // Rows are 128 apart, so a shift of up to 26 either way still leaves at least 76 between
        // neighbours in a column.
        spot.y += level.random.real(-26, 26);
        auto const smear
            = splat(level.random.real(52, 68), level.random, grime.darker(number % 3 * 0.06).withAlpha(0.88));
        // Spots are in stage coordinates, so the pane has to be moved to the middle before it can
        // cut the smear.
        auto const patch = clipped(smear.moved(spot), pane.moved(middle));
        addStain(scene, number++, patch, specks(48, level.random, grime.darker()).moved(spot));
        // `number` has already been raised by the call above, so stains 2, 5, 8 and so on reach
        // the tile. The rest are left out, and the visitor stays visible there.
        dirt += number % 3 ? Art() : patch;
    }
    // Comes after the stains so that the frame covers their cut edges.
    scene.add(frame + toolStand(Stand::Shelf, accentOf(level)));
    return rubbingGame(scene, squeegee(), spots.front(), "potted-plant",
        {.className = className,
            .n = rows * columns,
            .instruction = "scrub_window",
            .backdrop = level.cycle(wallpapers),
            .tile = outside + visitor + dirt + frame,
            .cast = {fmt::format("view:{}", view.visitor)}});
}

Art germ(Color color)
{
    return fill(star(27, 9, 0.78, 4), color)
        + mirrored(disc({8, -4}, 6.5, palette::white) + disc({8, -3}, 3, palette::ink))
        + stroke("M-6 9 q6 5 12 0", palette::ink, 3);
}

Game makeTeeth(Level& level)
{
    constexpr std::array pets{"bear", "tiger", "monkey", "lion", "cat", "dog"};
    constexpr Color plaque = rgb(0xe0b93f);
    constexpr double closeUp = 1.75;
    constexpr Point feet{middle.x, 490};
    constexpr Size toothSize{67, 72};
    auto const animal = pet(level.cycle(pets));
    // The offset is in the pet's own units and is scaled like the pet: 490 - 202 * 1.75 = 136.5.
    // Changing `closeUp` therefore keeps the mouth on the face.
    auto const mouthCentre = feet + Point{0, -202} * closeUp;
    auto const grin = svgPath("M-150 -100 q150 26 300 0 q30 -2 28 30 c-8 230 -348 230 -356 0 q-2 -32 28 -30 z");
    auto const opening = grin.moved(mouthCentre);
    std::vector<Point> places;
    for (auto const place : {Point{111, -68}, Point{37, -60}, Point{105, 52}, Point{36, 78}}) {
        places.push_back(mouthCentre + place);
        // The four places on the right are mirrored to make eight, which is also the most that
        // `count` asks for below.
        places.push_back(mouthCentre + Point{-place.x, place.y});
    }

    // Cut to the opening, so that no tooth, and no plaque made from the same shape, sticks out
    // over the lips.
    auto const toothAt
        = [&](Point place) { return intersect(roundedRect(Rect::around(place, toothSize), 24), opening); };
    Art mouth = line(opening, colorsOf(animal.head).front(), 54) + line(opening, rgb(0xff8fa3), 14)
        + fill(opening, rgb(0x8f2f4d)) + clipped(oval(mouthCentre + Point{0, 62}, {220, 130}, palette::coral), opening);
    for (auto const place : places)
        mouth += fill(toothAt(place), palette::white);
    auto const enlarged = [&](Art const& art) { return clipped(art.scaled(closeUp).moved(feet), rect(wholeStage)); };
    // The mouth goes over the face, and the nose over the mouth, whose broad outline would
    // otherwise cover it.
    auto const portrait = [&](Mood mood) { return enlarged(animal.face(mood)) + mouth + enlarged(animal.nose); };

    Scene scene;
    scene.add(enlarged(animal.body) + toolStand(Stand::Stool, accentOf(level)));
    scene.add("real", beforeAndAfter(portrait(Mood::Calm), portrait(Mood::Happy)));
    int const count = level.ramp(6, 8);
    auto const dirty = level.random.sample(places, count);
    Art dirt;
    for (int number = 1; auto const place : dirty) {
        auto const patch = fill(toothAt(place), plaque);
        addStain(scene, number++, patch, specks(40, level.random, plaque.darker(0.3)).moved(place));
        dirt += patch;
    }
    // Half of the dirty teeth, rounded down, get a germ: 7 teeth give 3. As with the dishes, the
    // stains must already be in the scene.
    for (int number = 1; number <= count / 2; ++number) {
        auto const place = between(dirty[number - 1], mouthCentre, 0.12);
        addPopper(scene, number, germ(number % 2 ? palette::leaf : palette::violet), place);
    }
    return rubbingGame(scene, toothbrush(), dirty.front(), "medal",
        {.className = className,
            .n = count,
            .instruction = "scrub_teeth",
            .backdrop = Backdrop::Bathroom,
            .tile = portrait(Mood::Calm) + dirt,
            .cast = {fmt::format("teeth:{}", level.cycle(pets))}});
}

/// It rustles at the first two strokes and flies at the third. The app counts it at every frame that it spends on its
/// last, so from there it moves on to an empty one.
Clip flyingHeap(Art const& heap, Point way)
{
    constexpr int rustle = 7;
    // With 7 frames to a rustle, the second rustle starts at frame 8, the leap at 1 + 2 * 7 = 15,
    // and the heap lands at 15 + 17 = 32. The stops at 1, 8 and 15 make each stroke play one
    // section.
    constexpr int takeOff = 1 + 2 * rustle;
    constexpr int landed = takeOff + 17;
    Clip clip;
    clip.add(heap)
        .during(1, landed)
        .play(motion::wiggle(16, rustle).repeated(2))
        .play(motion::leapBy(way, 150, landed - takeOff), takeOff);
    clip.stopAt(1).stopAt(1 + rustle).stopAt(takeOff);
    // Frame 33 jumps to 35, the last, and 35 jumps back to 34, where the clip rests. The last
    // frame is thus passed once, and the heap is already gone by then.
    return clip.stopAt(landed + 2).jump(landed + 1, landed + 3).jump(landed + 3, landed + 2).solid();
}

Game makeLeaves(Level& level)
{
    constexpr int heapCount = 9;
    constexpr std::array watchers{"hedgehog", "squirrel", "rooster", "rabbit", "duck", "badger"};
    constexpr std::array finds{"toadstool", "acorn", "tulip", "carrot", "apple", "snail"};
    constexpr std::array places{Backdrop::Garden, Backdrop::Forest, Backdrop::Meadow};
    auto const hamper = basket({190, 130}).moved({-365, 60});
    auto const watcher = picture(level.cycle(watchers), 190).standingOn({20, 96});
    auto spots = row(5, {-116, 172}, 140);
    // The rows of 5 and 4 must add up to `heapCount`, which indexes `spots` below.
    std::ranges::copy(row(4, {-70, 286}, 170), std::back_inserter(spots));

    Scene scene;
    Art lawn = toolStand(Stand::Crate, accentOf(level)) + shadowUnder(watcher) + shadowUnder(hamper.whole());
    // Shifts the spots in place, before the heaps read them, so that each find lies exactly under
    // its heap.
    for (auto& spot : spots) {
        spot.x += level.random.real(-16, 16);
        lawn += picture(level.cycle(finds), 62).moved(spot);
    }
    // The back of the hamper goes in before the heaps and the front after them, so a flying heap
    // drops inside.
    scene.add(lawn + hamper.back);
    Clip glad = looping(watcher, motion::bounce().wait(4));
    for (auto const place : row(3, hamper.mouth, 46))
        glad.add(leafHeap(52, level.random)).at(place);
    scene.add("real", beforeAndAfter(idling(watcher), glad));
    for (int index = 0; index < heapCount; ++index) {
        // The heap is placed at its spot, so its flight is the difference from there to a point 30
        // below the hamper's mouth.
        auto const heap = flyingHeap(leafHeap(66, level.random), hamper.mouth + Point{0, 30} - spots[index]);
        scene.add(fmt::format("_fall{}", index + 1), heap).at(spots[index]);
    }
    scene.add(hamper.front);

    auto const heap = leafHeap(62, level.random);
    // Odd levels use the broom and even ones the rake. The hand points at the fourth spot, after
    // its shift.
    return rubbingGame(scene, level.index % 2 ? broom() : rake(), spots[3], level.cycle(finds),
        {.className = className,
            .n = heapCount,
            .instruction = "scrub_leaves",
            .backdrop = level.cycle(places),
            .tile = watcher + heap.moved({-70, 90}) + heap.turned(40).moved({30, 110}),
            .cast = {fmt::format("leaves:{}", level.cycle(watchers))}});
}

}

Recipe dishWashing()
{
    // Passes the builder itself and not its result, so a game is made when the builder is called
    // with a Level.
    return {"dishes", makeDishes};
}

Recipe windowCleaning()
{
    return {"windows", makeWindow};
}

Recipe toothBrushing()
{
    return {"teeth", makeTeeth};
}

Recipe leafRaking()
{
    return {"leaves", makeLeaves};
}

}
