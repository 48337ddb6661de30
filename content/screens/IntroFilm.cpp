/*
 * Assembles the intro from five shots, each a clip with its own frame count, placed one after
 * another on the film's timeline. Frame numbers inside a shot are therefore counted from that
 * shot's start: its win at 50 comes at film frame 50 in the first shot and at 116 in the second.
 * The three game shots time their moves to lead up to that win. Within a shot, later children lie
 * in front, so the burst is added last.
 */
#include "screens/IntroFilm.h"

#include "kit/ArtOperations.h"
#include "kit/Backdrops.h"
#include "kit/Containers.h"
#include "kit/Cutting.h"
#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "screens/Dialog.h"
#include "screens/IntroTiming.h"
#include "screens/Logo.h"
#include "screens/Woodland.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

// A welcome, three games being played, and all the categories. Each shot slides in over the one before.

namespace content {

namespace {

constexpr int slideFrames = 8;
// By this frame of a shot, its game is won.
constexpr int winFrame = 50;

Clip shotOn(const Art& background)
{
    Clip shot;
    shot.add(background);
    // A finished shot holds its last frame while the next one covers it, instead of starting over.
    return shot.stopAtEnd();
}

Clip shotOn(Backdrop kind)
{
    return shotOn(backdrop(kind, screenBackdropWidth));
}

void addWin(Clip& shot, Point centre)
{
    shot.add(burst(430, {plumpStar(26), plumpStar(20, palette::coral), plumpStar(22, palette::sky)}, 14, 18))
        .at(centre)
        .from(winFrame);
}

// It looks towards the middle of the stage, and cheers from `cheerFrame` on.
void addFriend(Clip& shot, std::string_view name, double size, Point feet, int cheerFrame)
{
    const Art art = (feet.x < 0 ? icon(name, size).flipped() : icon(name, size)).standingOn({});
    shot.add(groundShadow(art.width() * 0.9)).at(feet);
    // The still and the cheering friend share their feet and meet without a gap: one ends on the
    // frame before the other begins.
    shot.add(art).at(feet).during(1, cheerFrame - 1);
    shot.add(cheering(art)).at(feet).from(cheerFrame);
}

Clip welcome()
{
    Clip shot = shotOn(woodland());
    int start = 2;
    for (const auto& letter : logoLetters()) {
        // Scaling comes before the move, so the letters grow around the logo's origin and the
        // offset stays at 150. Centring then lets them drop in around their own middles.
        const Art large = letter.scaled(1.3).moved({0, -150});
        shot.add(large.centred()).at(large.bounds().centre()).from(start).play(motion::dropIn(330, 16), start);
        start += 2;
    }
    addFriend(shot, "elephant", 250, {-330, 270}, 24);
    addFriend(shot, "rabbit", 140, {-95, 290}, 28);
    addFriend(shot, "hedgehog", 130, {95, 290}, 32);
    addFriend(shot, "giraffe", 310, {335, 275}, 36);
    return shot;
}

// The brush sweeps down in zigzags, and colour follows it strip by strip.
Clip coloring()
{
    constexpr int strips = 18;
    // Two frames for each of 18 strips, counted back from the win: the first shows at 14 and the
    // last at 48 and 49, just before the finished picture takes over.
    constexpr int firstFrame = winFrame - 2 * strips;
    const Art picture = icon("butterfly", 470);
    const Rect box = picture.bounds();

    Clip shot = shotOn(Backdrop::VioletDots);
    shot.add(panel({720, 560}) + lineArt(picture)).during(1, winFrame - 1);
    std::vector<Point> way;
    for (int strip = 1; strip <= strips; ++strip) {
        const double share = static_cast<double>(strip) / strips;
        const int frame = firstFrame + 2 * (strip - 1);
        // A strip is the whole picture from its top down to this share, not a slice, so one can
        // replace the one before: strip 9 shows the upper half.
        shot.add(clipped(picture, rect({box.x, box.y, box.width, box.height * share}))).during(frame, frame + 1);
        if (strip % 3 == 0)
            way.push_back(box.at(strip % 2 == 0 ? 0.9 : 0.1, share));
    }
    way.insert(way.begin(), box.at(0.9, 0));
    // The shift puts the point 82 left of and 82 below the icon's middle on the path, instead of
    // the middle itself. The path takes 35 frames from 14 on, and so ends at 49 with the last
    // strip.
    shot.add(withRim(icon("paintbrush", 190), 5).moved({82, -82}))
        .during(1, winFrame - 1)
        .play(motion::travel(way, 2 * strips - 1), firstFrame);

    const Motion flap = Motion().to(4, {.at = {0, -14}, .scaleX = 0.6}).to(4, {});
    shot.add(panel({720, 560})).from(winFrame);
    shot.add(looping(picture, flap)).from(winFrame);
    addWin(shot, {});
    return shot;
}

Clip jigsaw()
{
    constexpr Rect board = Rect::around({}, {520, 440});
    constexpr std::array<Point, 4> strays{{{-250, -30}, {250, -50}, {-260, 50}, {250, 40}}};
    constexpr int framesEach = 10;
    const Art picture = backdrop(Backdrop::Savanna).scaled(0.7) + icon("lion", 340);
    const auto pieces = cutJigsaw(picture, board, 2, 2, 1, 24);

    Clip shot = shotOn(Backdrop::SkyDots);
    Art slots = panel(board.grown(18).size());
    for (const auto& piece : pieces)
        slots += outlined(piece.outline, palette::cream, palette::wood.lighter(0.4), 4);
    shot.add(slots);

    // The hand has no place of its own, so its poses are positions on the stage, whereas a piece's
    // poses are offsets from its home. That is why `home` is added here and not in `astray`.
    Motion hand({.at = pieces[0].cell.centre() + strays[0]});
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& piece = pieces[index];
        const Point home = piece.cell.centre();
        const Pose astray{.at = strays[index], .scale = 0.7, .turn = index % 2 == 0 ? -10.0 : 10.0};
        shot.add((piece.art + line(piece.outline, palette::white, 5)).moved(-home))
            .at(home)
            .play(Motion(astray).to(framesEach - 3, {}), 12 + index * framesEach);
        // Three frames to reach a piece and seven to carry it make up `framesEach`. Starting at 9,
        // the hand is at the first piece at 12, just as that one sets off, and both arrive at 19.
        // The fourth piece is home at 49, one frame before the win.
        hand.to(3, {.at = home + strays[index]}).to(framesEach - 3, {.at = home});
    }
    shot.add(marks::finger({}).scaled(1.6)).during(1, winFrame + 2).play(hand, 9);
    addWin(shot, {});
    return shot;
}

Clip sorting()
{
    constexpr std::array colors{palette::red, palette::sun, palette::leaf};
    struct Fruit {
        std::string_view icon;
        int basket;
    };
    constexpr std::array fruits{Fruit{"banana", 1}, Fruit{"red-apple", 0}, Fruit{"pear", 2}, Fruit{"strawberry", 0},
        Fruit{"green-apple", 2}, Fruit{"lemon", 1}};
    const auto basketPlaces = row(colors.size(), {0, 200}, 300);
    const auto fruitPlaces = row(fruits.size(), {0, -180}, 140);

    Clip shot = shotOn(Backdrop::Meadow);
    std::vector<Container> baskets;
    // The baskets are split in two layers with the fruits added between them, so that a fruit
    // drops behind the front of its basket but before its back.
    Art backs = tray({880, 160}).moved({0, -180});
    Art fronts;
    for (std::size_t index = 0; index < colors.size(); ++index) {
        // The reference is used up within this round, as the next `emplace_back` may move the
        // elements.
        const auto& added = baskets.emplace_back(basket({250, 150}, colors[index]).moved(basketPlaces[index]));
        backs += added.back;
        fronts += added.front;
    }
    shot.add(backs);
    for (std::size_t index = 0; index < fruits.size(); ++index) {
        // The first three fruits go to three different baskets and so do the last three. Sending
        // the first half to the left and the second to the right keeps the two in a basket side by
        // side; a new order must keep this pairing.
        const Point target = baskets[fruits[index].basket].mouth + Point{index < colors.size() ? -48 : 48, -24};
        shot.add(icon(fruits[index].icon, 120))
            .at(fruitPlaces[index])
            .play(motion::leapBy(target - fruitPlaces[index], 110, 11), 10 + 6 * index);
    }
    shot.add(fronts);
    addWin(shot, {0, 60});
    return shot;
}

Clip finale()
{
    constexpr int categoryCount = 8;
    // Low enough to clear the skip button.
    constexpr Point middle{0, 36};
    Clip shot = shotOn(Backdrop::SunRays);
    const auto places = grid(categoryCount, 4, middle, {216, 404});
    for (int index = 0; index < categoryCount; ++index) {
        const Art badge = raised(circle(90), palette::rainbow[index % palette::rainbow.size()])
            + fill(circle(82), palette::white) + categoryEmblem(static_cast<Category>(index + 1), {126, 126});
        // The first badge waits until the shot has slid in, and the others follow 3 frames apart,
        // up to frame 29.
        const int start = slideFrames + 3 * index;
        shot.add(idling(badge, index)).at(places[index]).from(start).play(motion::popIn(), start);
    }
    shot.add(logo().scaled(1.3)).at(middle).play(motion::pulse(1.1, 14), winFrame - 10);
    addWin(shot, {});
    return shot;
}

Clip film()
{
    const std::array<Clip, intro::shotCount> shots{welcome(), coloring(), jigsaw(), sorting(), finale()};
    Scene scene;
    for (int index = 0; index < intro::shotCount; ++index) {
        const int start = 1 + index * intro::framesPerShot;
        // A shot stays under the next one until that has slid in: the first lasts to 75, as the
        // second starts at 67 and needs 8 frames. The last has no successor and runs from 265 to
        // the film's end at 348.
        const int end = index + 1 == intro::shotCount ? intro::frames : start + intro::framesPerShot + slideFrames;
        Child& shot = scene.add(shots[index]).during(start, end);
        if (index > 0)
            shot.play(motion::slideIn({widestStage, 0}, slideFrames), start);
    }
    return scene.lasts(intro::frames);
}

}

void addIntroFilm(Jobs& jobs)
{
    jobs.add("introvid/New_Introvideo_Notext_Newnarration.movie", "", [] {
        Clip root;
        root.add("video", film());
        root.add("skip", dialog::labelledButton({220, 64}, palette::violet, "txtSkip"));
        return writeMovie(root);
    });
}

}
