/*
 * Builds a scene whose frames up to stopFrame bring the card into its slot and whose later frames
 * pay out. makeGame samples the asked keys and gives the same list to addKeys, which names keys by
 * their turn, and to screenOf, which makes a page for each turn. Both find a key through
 * placeOfKey, so a hint lands on its key. The card and the notes meet the customer at
 * customerHand, and the ending is timed from paidFrame, so a change to a note constant moves all
 * of it.
 */
#include "games/Game.h"
#include "games/cast/Outfits.h"
#include "games/cast/Pavement.h"
#include "games/cast/Wardrobe.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/PathOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// A child puts a card into a cash machine, the keys that its screen shows are pressed, and it pays out.

namespace content {

namespace {

using namespace sketch;

// The leap in addCard starts on frame 6 and takes 13 frames, so it is over by 19. The 9 frames of
// the slide into the slot then still fit before stopFrame.
constexpr int cardInFrame = 20;
constexpr int stopFrame = 32;
constexpr int noteCount = 4;
constexpr int framesBetweenNotes = 9;
constexpr int noteOutFrames = 10;
constexpr int noteFlightFrames = 12;
// The frame on which the last note reaches the hand. The fourth note starts at 34 + 3 * 9 = 61, is
// out of the slot at 71 and lands at 83.
constexpr int paidFrame = stopFrame + 2 + (noteCount - 1) * framesBetweenNotes + noteOutFrames + noteFlightFrames;

constexpr Rect cabinet{-140, -284, 590, 620};
// The cabinet's foot is narrower than its head, and leaves the corner of the Next button free.
constexpr Rect footCut{318, 192, 200, 200};
constexpr Rect screenBox{-100, -250, 510, 196};
constexpr Rect keypad{-112, -36, 400, 262};
constexpr Size keySize{112, 108};
constexpr Point cardSlot{366, 20};
constexpr Point cashSlot{88, 262};
constexpr Point customerFeet{-290, 326};
constexpr double customerScale = 0.85;
constexpr Point customerHand = customerFeet + kid::palm * customerScale;

struct Machine {
    // Pictures, or digits.
    Names keys;
    // How many of them the screen asks for.
    int turns;
    Color color;
    Backdrop place;
    const char* customer;
};

// The turns must not exceed the number of keys, since makeGame samples that many of them; the
// third machine asks for all four of its keys. Digits start at 1, because symbolOf takes one off
// to find their colour.
std::vector<Machine> machines()
{
    using enum Backdrop;
    return {
        {{"star", "heart", "raindrop"}, 2, palette::sky, Shop, "shopkeeper"},
        {{"apple", "banana", "grapes", "pear"}, 3, palette::coral, Town, "farmer"},
        {{"pig-face", "frog", "lion", "panda"}, 4, palette::leaf, Fair, "ranger"},
        {{"car", "sailboat", "rocket", "train", "helicopter", "tractor"}, 4, palette::violet, Town, "mail-carrier"},
        {{"sun", "rainbow", "tulip", "snowflake", "tree", "butterfly"}, 5, palette::orange, Beach, "captain"},
        {{"1", "2", "3", "4", "5", "6"}, 5, rgb(0x35c4b5), Shop, "cook"},
    };
}

Art banknote(double width)
{
    constexpr Color paper = rgb(0xa5e6a0);
    const auto note = outlined(roundedRect({160, 84}, 10), paper, palette::leaf.darker(), 5)
        + disc({}, 29, palette::leaf) + plumpStar(21, palette::cream) + mirrored(disc({56, 0}, 9, palette::leaf));
    return note.fitted(width);
}

// A key that is not in the vocabulary is read as a number, and std::stoi throws if it does not
// start with one.
Art symbolOf(const std::string& key)
{
    return isInVocabulary(key) ? picture(key, 82)
                               : lettering(key, 66, palette::rainbow.at(std::stoi(key) - 1).darker(0.1));
}

Art keyUp(const std::string& key)
{
    return raised(roundedRect(keySize, 24), palette::white) + symbolOf(key);
}

Clip keyOf(const std::string& key)
{
    const auto down = fill(roundedRect(keySize, 24), palette::leaf.lighter(0.55)) + symbolOf(key).scaled(0.85);
    Clip pressed;
    pressed.add(down).at(0, lipHeight);
    pressed.add(starBurst(100));
    return looks({keyUp(key), pressed});
}

Art cabinetOf(Color color)
{
    const auto dark = color.darker(0.3);
    const auto slit = [&](Point centre, double width) {
        return box(Rect::around(centre, {width + 24, 40}), dark, 16)
            + box(Rect::around(centre, {width, 14}), palette::ink, 7);
    };
    return layered({
        groundShadow(600).moved(cabinet.at(0.5, 1)),
        raised(soften(subtract(roundedRect(cabinet, 44), rect(footCut)), 24), color),
        box(screenBox.grown(14), dark, 32),
        box(screenBox, rgb(0xe3f7ff), 20),
        box(keypad, color.darker(0.16), 28),
        slit(cardSlot, 96),
        slit(cashSlot, 220),
        disc(cardSlot + Point{0, 118}, 54, color.lighter(0.5)),
        picture("coin", 84).moved(cardSlot + Point{0, 118}),
    });
}

Art smilingFace()
{
    return mirrored(
               stroke("M44 -22 q22 -36 44 0", palette::ink, 10) + oval({112, 12}, {46, 28}, palette::pink.lighter()))
        + shape("M-40 4 H40 C40 62 -40 62 -40 4z", palette::ink) + oval({0, 36}, {38, 20}, palette::coral);
}

// A row of lamps, of which the first `lit` are on.
Art lamps(int count, int lit)
{
    Art art;
    for (const auto place : row(count, {0, 78}, 36))
        art += lit-- > 0 ? plumpStar(16).moved(place) : disc(place, 9, palette::sky.lighter(0.5));
    return art;
}

Point placeOfKey(const Names& keys, const std::string& key)
{
    // Four keys stand in two columns and other counts in three. At a step of 126 a key 112 wide
    // leaves a gap of 14. The key must be among `keys`, or the index is one past the last place.
    const int count = static_cast<int>(keys.size());
    const auto places = grid(count, count == 4 ? 2 : 3, keypad.centre() - Point{0, 4}, {count == 4 ? 150 : 126, 124});
    return places.at(std::ranges::find(keys, key) - keys.begin());
}

// After `delay` frames the key on the origin lights up, and a hand taps it.
Clip keyHint(int delay)
{
    const auto glow = line(roundedRect(Rect::around({0, 4}, keySize).grown(6), 30), palette::sun, 12);
    Clip clip;
    clip.add(looping(glow, motion::blink())).from(delay);
    clip.add(tapHand()).at(26, 30).from(delay);
    return clip.stopAtEnd();
}

// The first key is pointed out at once, and the others when the child hesitates.
Clip screenOf(const Names& keys, const Names& asked)
{
    const int count = static_cast<int>(asked.size());
    // The card comes first, then a page for each asked key, then the face, so three asked keys
    // make five pages. The page of a turn has that many lamps lit, which leaves all of them lit
    // beside the face.
    std::vector<Symbol> pages{picture("bank-card", 150)};
    for (int turn = 0; turn <= count; ++turn) {
        const auto shown = turn < count ? panel(keySize) + symbolOf(asked[turn]) : smilingFace();
        Clip page;
        page.add(lamps(count, turn));
        if (turn < count) {
            page.add(looping(mirrored(arrow(72, palette::orange).moved({-130, 0})), motion::blink())).at(0, -20);
            page.add(keyHint(turn == 0 ? 8 : 3 * framesPerSecond))
                .at(placeOfKey(keys, asked[turn]) - screenBox.centre());
        }
        page.add(shown).at(0, -20).scaled(1.2).play(motion::popIn(6));
        pages.emplace_back(page.stopAtEnd());
    }
    return looks(pages);
}

// The art sliding down out of a slot at the origin, or up into it.
Clip throughSlot(const Art& art, const Motion& motion)
{
    // The top edge of the art lies on the slot, and the mask shows only what is below it, so
    // whatever the motion lifts above the origin seems to be inside the machine. Art wider than
    // 300 or higher than 200 would be cut.
    Clip clip;
    clip.add(art.centred({0, art.height() / 2})).play(motion);
    return clip.mask(rect({-150, 0, 300, 200})).stopAtEnd();
}

void addCard(Scene& scene)
{
    const auto card = picture("bank-card", 110).turned(90);
    const Point atSlot = cardSlot + Point{0, card.height() / 2};
    scene.add(card).at(customerHand).during(1, cardInFrame - 1).play(motion::leapBy(atSlot - customerHand, 130, 13), 6);
    // The slide is 30 units shorter than the card, so its end still sticks out of the slot.
    scene.add(throughSlot(card, motion::slideBy({0, 30 - card.height()}, 9))).at(cardSlot).from(cardInFrame);
}

void addNotes(Scene& scene)
{
    const auto note = banknote(170);
    // Each note is two children in turn: a masked one that slides out of the slot and a loose one
    // that flies. This is the point where the slide leaves the note's centre, so the change from
    // one to the other makes no jump.
    const Point out = cashSlot + Point{0, note.height() / 2};
    for (int index = 0; index < noteCount; ++index) {
        const int first = stopFrame + 2 + index * framesBetweenNotes;
        const int loose = first + noteOutFrames;
        scene.add(throughSlot(note, motion::slideIn({0, -note.height()}, noteOutFrames - 1)))
            .at(cashSlot)
            .during(first, loose - 1);
        scene.add(note)
            .at(out)
            .during(loose, paidFrame)
            .play(Motion()
                      .to(noteFlightFrames / 2, {.at = (customerHand - out) / 2 - Point{0, 130}, .scale = 0.85},
                          Ease::Linear)
                      .to(noteFlightFrames / 2, {.at = customerHand - out, .scale = 0.65, .turn = -15.0 * index},
                          Ease::Out),
                loose);
    }
}

void addCustomer(Scene& scene, const kid::Kid& child, kid::Outfit outfit)
{
    // The hand must be free for the card and the notes, so anything held is taken out of this copy
    // of the outfit. The fan joins it only after the waiting child has been made.
    std::erase_if(outfit, [](const auto& garment) { return garment.worn == kid::Worn::InHand; });
    scene.add(groundShadow(220)).at(customerFeet);
    scene.add(kid::waiting(child, outfit)).at(customerFeet).scaled(customerScale).during(1, paidFrame);

    Art fan;
    for (int index = 0; index < noteCount; ++index)
        fan += banknote(120).moved({40, 0}).turned(-20.0 * (index + 1));
    outfit.push_back(kid::holding(fan, {0.3, 0.8}));
    scene.add(kid::rejoicing(child, outfit)).at(customerFeet).scaled(customerScale).from(paidFrame + 1);
    scene.add(twinkling({300, 480}, 7)).at(customerFeet - Point{0, 260}).from(paidFrame + 1);
}

void addKeys(Scene& scene, const Names& keys, const Names& asked)
{
    for (const auto& key : keys) {
        const auto turn = std::ranges::find(asked, key);
        // An asked key is named by its turn, counted from 1, and the others are all obj_0. If
        // pear, apple and grapes are asked of apple, banana, grapes and pear, the names are obj_2,
        // obj_0, obj_3 and obj_1.
        const auto name = fmt::format("obj_{}", turn == asked.end() ? 0 : turn - asked.begin() + 1);
        scene.add(name, keyOf(key)).at(placeOfKey(keys, key)).touchTarget();
    }
}

Game makeGame(Level& level)
{
    const auto machine = level.cycle(machines());
    const auto asked = level.random.sample(machine.keys, machine.turns);

    Scene scene;
    scene.add(pavementIn(machine.place));
    scene.add(cabinetOf(machine.color));
    addKeys(scene, machine.keys, asked);
    scene.add("AtmScreen", screenOf(machine.keys, asked)).at(screenBox.centre());
    addCustomer(scene, kid::number(level.index * 3 + 2), kid::outfitOf(machine.customer));
    addCard(scene);
    addNotes(scene);
    scene.add(placing::confetti()).from(paidFrame - noteFlightFrames).untouchable();
    scene.label(stopFrame, "stop").lasts(paidFrame + 8);

    Game game{
        .className = "AtmPayments",
        .n = machine.turns,
        .instruction = "cash_machine",
        .backdrop = machine.place,
        .sounds = {.final = "CommonSounds/CashMachine/payOut.mp3"},
        .tile = cabinetOf(machine.color) + symbolOf(asked.front()).scaled(2).moved(screenBox.centre())
            + banknote(340).moved(keypad.centre()),
        .cast = machine.keys,
    };
    game.setScene(scene);
    return game;
}

}

Recipe cashMachine()
{
    return {"cash_machine", makeGame};
}

}
