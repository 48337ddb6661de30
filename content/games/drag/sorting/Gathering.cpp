/*
 * Builds a game with one container as a stack of scene layers: ground, waiting child, container,
 * hidden finale, and the draggable things last. Items and their copies in the container are
 * numbered alike, "obj1" and "obj1Copy", so addObjects() and containerOf() must walk the group's
 * items in the same order. The finale draws child, container and stars at the same spots as the
 * playing scene, so that the two line up.
 */
#include "games/drag/sorting/Gathering.h"

#include "games/cast/Pavement.h"
#include "kit/Props.h"

#include <algorithm>
#include <fmt/core.h>

namespace content {

namespace {

constexpr double starStep = 38;
constexpr Point childFeet{-292, 164};
constexpr double childScale = 0.76;

Clip standingBy(const Clip& child)
{
    Clip clip;
    clip.add(groundShadow(190)).at(childFeet);
    clip.add(child).at(childFeet).scaled(childScale);
    return clip;
}

// One more star is lit on each frame.
Clip starCounter(int count)
{
    Clip clip;
    clip.add(fill(roundedRect(Size{count * starStep + 16, 42}, 21), palette::ink.withAlpha(0.45)));
    // Frame 1 has all its stars dim, so the first lights up on frame 2: with three items, on
    // frames 2, 3 and 4.
    int frame = 2;
    for (const auto place : row(count, {}, starStep)) {
        clip.add(plumpStar(15, palette::white.withAlpha(0.4))).at(place);
        clip.add(playingOnce(plumpStar(19), motion::popIn())).at(place).from(frame++);
    }
    return clip.stopAt(1).solid();
}

Clip containerOf(const Gathering& gathering)
{
    const auto& group = gathering.group;
    Clip container;
    container.add(group.paddedBack());
    // Numbers the copies from 1 and is the count of stars after the loop. idling() gets it before
    // the increment, so from 0.
    int number = 0;
    for (const auto& item : group.items) {
        // Only a container that counts plays its copies as they arrive.
        const auto copy = gathering.counter ? onCue(item.seated, settling()) : idling(item.seated, number);
        container.add(fmt::format("obj{}Copy", ++number), copy);
    }
    container.add(group.livelyFront());
    if (gathering.counter)
        container.add("CollectPlay", starCounter(number)).at(*gathering.counter);
    return container.solid();
}

Clip finale(const Gathering& gathering)
{
    const auto& group = gathering.group;
    const auto box = group.full().bounds().moved(group.place);
    Clip clip;
    clip.add(standingBy(kid::rejoicing(gathering.child, gathering.outfit)));
    clip.add(group.shadow + group.back).at(group.place);
    // Staggers the bounces by three frames: the items start on frames 1, 4, 7 and so on.
    int delay = 0;
    for (const auto& item : group.items)
        clip.add(item.seated).at(group.place).play(motion::bounce(46).repeated(5), 1 + 3 * delay++);
    clip.add(group.front).at(group.place);
    if (gathering.counter) {
        const int count = static_cast<int>(group.items.size());
        for (const auto place : row(count, group.place + *gathering.counter, starStep))
            clip.add(plumpStar(19)).at(place).play(motion::pulse(1.3).repeated(4));
    }
    clip.add(twinkling(box.size(), 7)).at(box.centre());
    return clip.stopAtEnd();
}

}

std::vector<std::string> addObjects(Scene& scene, const Items& items, const Items& strangers, const Waiting& waiting,
    const std::vector<std::string>& containers, Point goal, Random& random)
{
    // One voice among the items is enough to give all the things a label, strangers too, with
    // plainLabel for those that have no voice.
    const bool haveVoices = std::ranges::any_of(items, [](const Item& item) { return !voiceLabel(item).empty(); });
    const auto places = random.shuffled(waiting.places);
    std::vector<std::string> cast;
    const auto addAll = [&](const Items& things, const std::string& prefix) {
        int number = 0;
        for (const auto& item : things) {
            auto clip = waiting.draggable(item, number);
            if (haveVoices)
                clip.label(2, voiceLabel(item).empty() ? plainLabel : voiceLabel(item));
            // The size of the cast is the index of the next free place, and it runs on through
            // both calls: after three items the first stranger gets index 3. With too few places
            // at() throws.
            auto& child = scene.add(prefix + std::to_string(++number), clip).at(places.at(cast.size())).touchTarget();
            for (const auto& container : containers)
                child.apartFrom(container);
            cast.push_back(prefix + ":" + item.name);
        }
    };
    // The items go first, so that "obj1" has the front place, from which the hand sets out.
    addAll(items, "obj");
    addAll(strangers, "objwrong");
    scene.hand(places.front(), goal);
    return cast;
}

Game gatheringGame(const Gathering& gathering, Random& random)
{
    const auto& group = gathering.group;
    const auto waiting = onGround(static_cast<int>(group.items.size() + gathering.strangers.size()));
    Scene scene;
    scene.add(pavementIn(gathering.backdrop));
    scene.add("other", standingBy(kid::waiting(gathering.child, gathering.outfit)));
    scene.add("container", containerOf(gathering)).at(group.place);
    scene.add("real", finale(gathering)).hidden().untouchable();

    // The hand aims at the lower edge of the last item's seat. The group needs at least one item,
    // as back() on an empty vector is undefined.
    const Point mouth = group.place + Point{0, group.items.back().seated.bounds().bottom()};
    // Building the Game also adds the draggable things to the scene, through addObjects(), so
    // setScene() has to come after it.
    Game game{
        .className = "CollectAllObjectsInOne_Act",
        .n = static_cast<int>(group.items.size()),
        .instruction = gathering.instruction,
        .backdrop = gathering.backdrop,
        .hand = Hand::Drag,
        .tile = group.full(),
        .cast = addObjects(scene, group.items, gathering.strangers, waiting, {"container"}, mouth, random),
    };
    game.setScene(scene);
    return game;
}

}
