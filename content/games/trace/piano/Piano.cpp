/*
 * Builds a playable keyboard in front of six scenes. makeGame first fills the scene with the
 * frames from addScenes, then adds one piano clip without a frame of its own, and stops on frame
 * 1, the sea. Keys and scene buttons are children with numbered names, key1 to key10 and music1 to
 * music6, and notesAndTunes builds its sound paths from the same numbering. The key count and the
 * height of the lid and keys are shared with the scenes through Scenes.h.
 */
#include "games/Game.h"
#include "games/trace/Folk.h"
#include "games/trace/piano/Scenes.h"
#include "kit/Buttons.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// A toy piano of ten keys, with a button on its lid for each of six scenes.

namespace content {

using namespace sketch;
using namespace piano;

namespace {

constexpr Size keySize{92, 156};
constexpr Color casing = palette::coral;
// From C to B.
constexpr std::array noteColors{
    palette::coral, palette::orange, palette::sun, palette::leaf, palette::sky, palette::violet, palette::pink};
// The order must follow the frames in addScenes: the third emblem, the bus, goes on music3, and
// the bus ride lies on frame 3.
constexpr std::array sceneEmblems{"tropical-fish", "star", "bus", "castle", "cow-face", "snowman"};

// Its origin is the middle of its top edge. The pad leaves no gap between neighbours.
Clip key(Color color)
{
    const Rect whole{-keySize.width / 2, 0, keySize.width, keySize.height};
    const Rect top{whole.x + 3, 0, whole.width - 6, whole.height - 12};
    // Both looks carry the full 92 by 156 pad, so the key's area stays the same while its visible
    // top, 86 wide, sinks by 8.
    const auto pad = box(whole, palette::clear);
    const auto singer = [](Color skin, Mood mood) { return withFace(fill(circle(170), skin), mood).fitted(68); };
    const auto up = box(top.moved({0, 10}), rgb(0xd9d2e3), 14) + box(top, palette::white, 14)
        + singer(color.lighter(0.1), Mood::Calm).moved({0, 104});
    const auto down = box(top.moved({0, 8}), color, 14) + singer(palette::cream, Mood::Happy).moved({0, 112});
    return looks({pad + up, pad + down});
}

Clip sceneButton(std::string_view emblem, Color color)
{
    const auto plain = roundButton(picture(emblem, 58), color.lighter(0.55), 98);
    return looks({plain, fill(star(60, 14, 0.88, 3), palette::sun) + roundButton(picture(emblem, 62), color, 98)});
}

Clip keyboard()
{
    // Ten keys of 92 take 920, or 460 to either side of the middle, so 474 leaves 14 of casing at
    // each end.
    constexpr double halfWidth = 474;
    const auto places = row(keyCount, {0, keysTop}, keySize.width);
    Clip clip;
    clip.add(box({-halfWidth, lidTop, 2 * halfWidth, 120}, casing, 30)
        + box({-halfWidth, keysTop - 30, 2 * halfWidth, stageHeight / 2 - keysTop + 30}, casing)
        + box({-halfWidth + 10, keysTop - 4, 2 * halfWidth - 20, stageHeight / 2 - keysTop + 4}, casing.darker(0.35),
            12));

    Art blackKeys;
    for (int index = 0; index < keyCount; ++index) {
        const int note = index % std::ssize(noteColors);
        clip.add(fmt::format("key{}", index + 1), key(noteColors[note])).at(places[index]).touchTarget(fineFingerSize);
        // E and B have no black key after them. Index 9 is an E again, so none hangs over the
        // right end of the keys.
        const bool hasSharp = note != 2 && note != 6;
        if (hasSharp)
            blackKeys += box({places[index].x + keySize.width / 2 - 19, keysTop - 4, 38, 70}, palette::ink, 9);
    }
    // Added after the white keys, since a black one overlaps two of them, and untouchable, so that
    // it takes no taps from them.
    clip.add(blackKeys).untouchable();

    int number = 0;
    for (const auto place : row(std::ssize(sceneEmblems), {0, 134}, 140)) {
        const auto color = palette::rainbow[(number + 4) % palette::rainbow.size()];
        clip.add(fmt::format("music{}", number + 1), sceneButton(sceneEmblems[number], color)).at(place).touchTarget();
        ++number;
    }
    return clip;
}

std::vector<std::string> notesAndTunes()
{
    std::vector<std::string> paths;
    for (int number = 1; number <= keyCount; ++number)
        paths.push_back(fmt::format("CommonSounds/PianoGame/Music/newkeys/key{}.mp3", number));
    for (int number = 2; number <= std::ssize(sceneEmblems); ++number)
        paths.push_back(fmt::format("CommonSounds/PianoGame/BackgroundMusic/newmusic/music{}.mp3", number));
    return paths;
}

Game makeGame(Level& level)
{
    Scene scene;
    addScenes(scene, level.random);
    scene.add("piano", keyboard());
    scene.stopAt(1);

    Game game{
        .className = "PianoGame",
        .name = "Pianogame",
        .instruction = "play_the_piano",
        .sounds = {.others = notesAndTunes()},
        .tile = picture("piano"),
        .cast = {"piano"},
    };
    game.setScene(scene);
    return game;
}

}

Recipe toyPiano()
{
    return {"piano", makeGame};
}

}
