/*
 * Builds the small clips that answer a tap. Nearly all share one timeline: frame 1 shows the thing
 * at rest, stopAt(1) holds it there, and the frames from 2 on play its answer once started. Named
 * constants such as chirp and bite tie motions, looks and labels to the same frames, so a change
 * to one moves the others along. The balloon and the house are sets of looks instead, and the bus
 * and the drifting cloud keep moving while the toys nested in them rest.
 */
#include "games/trace/piano/Toys.h"

#include "games/cast/Outfits.h"
#include "games/cast/Pets.h"
#include "games/trace/running/Landscape.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/backdrops/Scenery.h"
#include "vocabulary/Vocabulary.h"

namespace content::piano {

using namespace sketch;
using palette::ink;

namespace {

enum class Eyes { Open, Asleep };

// About 70 wide.
Art face(Eyes eyes)
{
    // Only the right eye and cheek are drawn, and mirrored adds the left ones. The mouth crosses
    // the middle, so it stays outside.
    const auto eye = eyes == Eyes::Open ? oval({17, -6}, {11, 15}, ink) + disc({15, -9}, 2.4, palette::white)
                                        : stroke("M10 -5 q7 7 14 0", ink, 3.5);
    return mirrored(eye + oval({29, 8}, {14, 9}, palette::coral.withAlpha(0.45)))
        + stroke("M-9 9 q9 11 18 0", ink, 3.5);
}

Pet giraffe()
{
    constexpr Color fur = rgb(0xffcb57);
    constexpr Color patch = rgb(0xd98a3a);
    const auto horn = stroke("M44 -400 l10 -60", fur.darker(0.1), 20) + disc({55, -466}, 19, patch);
    const auto ear = oval({}, {96, 50}, fur).turned(-18).moved({146, -366});
    // The spots repeat every 110 down the neck. The lowest ends at 148, inside the neck's foot at
    // 160.
    const auto neck = box({-52, -260, 104, 420}, fur)
        + repeated(disc({-18, -150}, 22, patch) + disc({22, -90}, 18, patch), 3, {0, 110});
    return {{}, neck,
        mirrored(horn + ear) + fill(headShape(), fur) + mirrored(disc({70, -380}, 17, patch))
            + oval({0, -248}, {180, 108}, palette::cream),
        mirrored(oval({26, -276}, {14, 11}, patch)), {0, -240}};
}

Clip passenger(const Pet& it, double lift)
{
    // The lift comes after the scaling, so it is in the bus's units. The giraffe's neck ends at
    // 160, which shrinks to about 58, and a lift of 62 brings it to -4. Placed at -82 in the bus,
    // it ends near -86, hidden behind the side that starts at -128.
    const auto look = [&](Mood mood) { return (it.body + it.face(mood)).scaled(0.36).moved({0, -lift}); };
    return reacting(padded(look(Mood::Calm)), look(Mood::Happy), motion::bounce(30, 10).repeated(2));
}

Clip wheel()
{
    const auto art = disc({}, 40, ink) + disc({}, 24, palette::cream) + fill(star(19, 5, 0.5, 2), palette::coral);
    // This turns 12 degrees a frame. The step back to the first frame makes it 144 in all, twice
    // the 72 after which a star of five points looks the same, so the loop shows no jump.
    return looping(art, Motion().to(11, {.turn = 132}, Ease::Linear));
}

}

Clip reacting(Symbol resting, const Art& active, const Motion& motion)
{
    Clip clip;
    clip.add(std::move(resting)).on(1);
    // The motion is told to start at 2 as well, so it begins just as the active drawing replaces
    // the resting one.
    clip.add(padded(active)).from(2).play(motion, 2);
    // Sized and centred by the drawing's bounds, since its origin may be at its feet and not in
    // its middle.
    clip.add(twinkling(active.bounds().size())).from(2).at(active.bounds().centre());
    return clip.stopAt(1).solid();
}

Clip burstingCloud(double width)
{
    // The face grows with the cloud: a width of 190 gives its full size, and 160 about 0.84 of it.
    const auto cloud
        = scenery::cloud({}, width, palette::white).centred() + face(Eyes::Open).scaled(width / 190).moved({0, 10});
    Clip clip;
    clip.add(padded(cloud)).on(1);
    // Six frames from frame 2 end on frame 8, the last on which the cloud is shown, so it has
    // faded out before it goes.
    clip.add(cloud).during(2, 8).play(Motion().to(6, {.scale = 1.35, .alpha = 0}, Ease::Out), 2);
    clip.add(burst(width * 0.75, {picture("raindrop", 30), plumpStar(16)}, 12, 20)).during(2, 21);
    // The shower ends on frame 21, which leaves 22 to 24 empty before the whole cloud can show
    // again on frame 1.
    return clip.lasts(24).stopAt(1).solid();
}

Clip driftingCloud(const std::string& burstName, double width, int frames)
{
    Clip clip;
    // The drift belongs to the outer clip, which isn't stopped, so the cloud sways on while the
    // inner clip waits on frame 1 or bursts.
    clip.add(burstName, burstingCloud(width)).play(motion::drift({22, 0}, frames));
    return clip;
}

Clip bubble(const Art& passenger)
{
    // Drawn above its origin, so that it comes out from behind the lid as soon as it rises.
    constexpr Point middle{0, -32};
    Clip pop;
    pop.add(starBurst(90, 12));
    pop.add(passenger).during(1, 11).play(Motion().to(10, {.at = {0, -40}, .scale = 1.6, .alpha = 0}, Ease::Out));
    Clip clip;
    clip.add(disc({}, 49, palette::white.withAlpha(0.7)) + soapBubble(49) + passenger).on(1).at(middle);
    // The whole pop is a clip of its own on the single frame 2, so its 12 frames run while the
    // bubble stays on that frame.
    clip.add("bub", pop.lasts(12)).on(2).at(middle).untouchable();
    return clip.stopAt(1).solid();
}

Clip dancingStar()
{
    constexpr int pose = 20;
    const auto star = [](Eyes eyes) { return plumpStar(104) + face(eyes).scaled(1.15).moved({0, 4}); };
    const Pose dozing{.at = {0, -60}, .scale = 0.42};
    const auto dance = motion::cheer(50).then(motion::spin(14));
    Clip clip;
    // Drawn at the size and place where the motion below starts, so the star doesn't jump when it
    // opens its eyes on frame 2.
    clip.add(padded(star(Eyes::Asleep).scaled(dozing.scale))).on(1).at(dozing.at);
    // Growing takes 18 frames from frame 2 and so ends on frame 20, the pose, where the sparkles
    // and the label begin. The dance follows from there.
    clip.add(star(Eyes::Open)).from(2).play(Motion(dozing).to(pose - 2, {}, Ease::Back).then(dance), 2);
    clip.add(twinkling({240, 240}, 7)).from(pose);
    return clip.label(pose, "stop").stopAt(1).solid();
}

// A tap moves it on by two frames.
Clip airBalloon()
{
    std::vector<Symbol> colors;
    for (const auto color : palette::rainbow) {
        // The same outline is filled three times, at full, 0.62 and 0.28 of its width, which gives
        // upright stripes that meet at the top and bottom.
        const auto envelope = svgPath("M0 -100 C96 -100 96 6 24 56 h-48 C-96 6 -96 -100 0 -100 z");
        const auto art = mirrored(stroke("M22 54 l-6 24", palette::cream, 3)) + box({-20, 74, 40, 28}, palette::wood, 7)
            + fill(envelope, color) + fill(envelope.scaled(0.62, 1), palette::cream)
            + fill(envelope.scaled(0.28, 1), color);
        // Two equal looks in a row make a step of two frames change the colour just once,
        // whichever of the pair is showing.
        colors.insert(colors.end(), 2, idling(art));
    }
    // The last colour keeps a single frame, so the count is odd: six colours would give 11 looks.
    colors.pop_back();
    return looks(colors);
}

Clip bus()
{
    constexpr Color paint = palette::sun;
    Clip body;
    // The animals go in before the bodywork, so its side covers them from the windows down. Each
    // is named, so it can be played apart from the others.
    body.add("soswotbcvsc1pig_TAP", passenger(pet("pig"), 0)).at(-215, -82);
    body.add("soswotbcvsc1giraffe_TAP", passenger(giraffe(), 62)).at(-85, -82);
    body.add("soswotbcvsc1cow_TAP", passenger(pet("cow"), 0)).at(45, -82);
    body.add("soswotbcvsc1lion_TAP", passenger(pet("lion"), 0)).at(178, -82);
    body.add(layered({
                 shape("M256 -128 v-84 q26 0 44 84 z", rgb(0xcdeeff).withAlpha(0.85)),
                 stroke("M256 -128 v-84", paint.darker(0.15), 8),
                 shape("M-275 -128 H296 q40 4 40 50 v26 q0 22 -22 22 H-275 q-22 0 -22 -22 v-54 q0 -22 22 -22 z", paint),
                 box({-297, -100, 600, 16}, palette::coral),
                 oval({326, -88}, {20, 30}, palette::cream),
                 stroke("M-300 -38 h30 M310 -38 h32", palette::white, 16),
                 repeated(fill(star(11, 5, 0.5, 2).moved({-60, -58}), palette::white), 3, {70, 0}),
             }))
        .untouchable();
    body.add("wheel1", wheel()).at(-180, -36).untouchable();
    body.add("wheel2", wheel()).at(200, -36).untouchable();

    Clip clip;
    // The shadow stays outside the body, so it lies still on the ground while bus, wheels and
    // animals bob together.
    clip.add(groundShadow(640)).at(16, 0).untouchable();
    clip.add("soswotbcvsc1bus_MULTI", body).play(motion::bob(4, 10));
    return clip;
}

Clip eggOnTheWall(double wallHeight)
{
    constexpr int chirp = 8;
    constexpr int tumble = 22;
    constexpr int fall = 9;
    const auto shell
        = svgPath("M0 -150 C40 -150 62 -86 62 -52 C62 -14 34 0 0 0 C-34 0 -62 -14 -62 -52 C-62 -86 -40 -150 0 -150 z");
    const auto egg = layered({
        mirrored(stroke("M24 -6 v30", palette::violet, 15) + oval({31, 30}, {34, 18}, palette::coral)
            + stroke("M56 -56 q24 14 22 46", palette::cream.darker(0.1), 12)),
        fill(shell, palette::cream),
        clipped(box({-70, -42, 140, 50}, palette::violet), shell),
        mirrored(fill(roundedPolygon({{0, -42}, {26, -56}, {26, -28}}, 4), palette::coral)),
        face(Eyes::Open).moved({0, -90}),
    });
    Clip clip;
    // The wiggle lasts 13 frames from 8 and is over on 21, just before the tumble on 22. The egg
    // lands on 31, bounces up until 40 and is back on the wall at 48. With a wall of 100 it drops
    // by 80.
    clip.add(egg)
        .play(motion::wiggle(10, tumble - chirp - 1), chirp)
        .play(Motion()
                  .to(fall, {.at = {50, wallHeight - 20}, .turn = 25}, Ease::In)
                  .to(9, {.at = {20, -70}, .turn = -10}, Ease::Out)
                  .to(8, {}, Ease::Bounce),
            tumble);
    // The bird arrives on frame 8, waits 14 frames until the egg tumbles on 22, and has faded out
    // on 31 as the egg lands.
    clip.add(picture("bird", 64, Facing::Right))
        .during(2, tumble + fall)
        .play(Motion({.at = {-170, -190}, .alpha = 0})
                  .to(chirp - 2, {.at = {-76, -140}}, Ease::Out)
                  .wait(tumble - chirp)
                  .to(fall, {.at = {-20, -240}, .alpha = 0}),
            2);
    return clip.label(chirp, "PS_3_BirdChirp1").label(tumble + fall, "PS_4_Boing11").stopAt(1).solid();
}

Clip hungryFarmer()
{
    constexpr double scale = 0.48;
    constexpr int bite = 10;
    constexpr Point inHand{-62, -84};
    constexpr Point atMouth{-12, -150};
    const auto look
        = [](kid::Mood mood) { return kid::standing(kid::number(5), kid::outfitOf("farmer"), mood).scaled(scale); };
    Clip clip;
    clip.add(look(kid::Mood::Calm)).during(1, bite - 1);
    clip.add(look(kid::Mood::Delighted)).from(bite).play(motion::squash(0.05, 8).repeated(4), bite);
    // From frame 1, nine frames bring the apple to the mouth on frame 10, just as the delighted
    // look takes over. It then shrinks away there until frame 30.
    clip.add(picture("apple", 46))
        .play(Motion({.at = inHand}).to(bite - 1, {.at = atMouth}).to(20, {.at = atMouth, .scale = 0.1, .alpha = 0}));
    return clip.label(bite, "PS_5_EatingSwallowing4").stopAt(1).solid();
}

Clip milkBottles()
{
    const auto glass = svgPath("M-9 -92 h18 v18 q11 10 11 24 v44 q0 6 -6 6 h-28 q-6 0 -6 -6 v-44 q0 -14 11 -24 z");
    Clip clip;
    // Invisible, but it fills the gaps between the bottles, so the three form one area to tap.
    clip.add(box({-66, -104, 132, 104}, palette::clear));
    for (int index = 0; index < 3; ++index) {
        const auto color = palette::rainbow[index * 2];
        // The bottles stand at -44, 0 and 44 and start to bounce on frames 2, 6 and 10, one after
        // another.
        clip.add(outlined(glass, palette::white, rgb(0xbfd9ec), 3) + box({-12, -100, 24, 12}, color, 4)
                + disc({0, -32}, 11, color))
            .at((index - 1) * 44, 0)
            .play(motion::bounce(44, 10), 2 + index * 4);
    }
    return clip.label(4, "PS_11_Sfx4").stopAt(1).solid();
}

Clip winterHouse(Color color)
{
    constexpr double scale = 1.9;
    const auto snow = stroke("M-55 -58 L0 -101 L55 -58", palette::white, 9);
    const auto house
        = [&](Color windows) { return (cottage(color.lighter(0.6), color, windows) + snow).scaled(scale); };
    Clip lit;
    lit.add(idling(disc({50, -200}, 13, palette::white) + disc({64, -228}, 17, palette::white.withAlpha(0.7))));
    // The glow and the bunting are added after the house is scaled, so they are in final units.
    // Halving the bunting's height would also drop its ends from -104 to -52, and the move puts
    // them back.
    lit.add(house(palette::sun) + mirrored(disc({53, -65}, 34, palette::sun.withAlpha(0.25)))
        + scenery::bunting({-96, -104}, {96, -104}, 6).scaled(1, 0.5).moved({0, -52}));
    return looks({house(rgb(0x585aa8)), lit});
}

}
