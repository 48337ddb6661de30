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

Clip standingBy(Clip const& child)
{
    Clip clip;
    clip.add(groundShadow(190)).at(childFeet);
    clip.add(child).at(childFeet).scaled(childScale);
    return clip;
}

/// One more star is lit on each frame.
Clip starCounter(int count)
{
    Clip clip;
    clip.add(fill(roundedRect(Size{count * starStep + 16, 42}, 21), palette::ink.withAlpha(0.45)));
    int frame = 2;
    for (auto const place : row(count, {}, starStep)) {
        clip.add(plumpStar(15, palette::white.withAlpha(0.4))).at(place);
        clip.add(playingOnce(plumpStar(19), motion::popIn())).at(place).from(frame++);
    }
    return clip.stopAt(1).solid();
}

Clip containerOf(Gathering const& gathering)
{
    auto const& group = gathering.group;
    Clip container;
    container.add(group.paddedBack());
    int number = 0;
    for (auto const& item : group.items) {
        // Only a container that counts plays its copies as they arrive.
        auto const copy = gathering.counter ? onCue(item.seated, settling()) : idling(item.seated, number);
        container.add(fmt::format("obj{}Copy", ++number), copy);
    }
    container.add(group.livelyFront());
    if (gathering.counter)
        container.add("CollectPlay", starCounter(number)).at(*gathering.counter);
    return container.solid();
}

Clip finale(Gathering const& gathering)
{
    auto const& group = gathering.group;
    auto const box = group.full().bounds().moved(group.place);
    Clip clip;
    clip.add(standingBy(kid::rejoicing(gathering.child, gathering.outfit)));
    clip.add(group.shadow + group.back).at(group.place);
    int delay = 0;
    for (auto const& item : group.items)
        clip.add(item.seated).at(group.place).play(motion::bounce(46).repeated(5), 1 + 3 * delay++);
    clip.add(group.front).at(group.place);
    if (gathering.counter) {
        int const count = static_cast<int>(group.items.size());
        for (auto const place : row(count, group.place + *gathering.counter, starStep))
            clip.add(plumpStar(19)).at(place).play(motion::pulse(1.3).repeated(4));
    }
    clip.add(twinkling(box.size(), 7)).at(box.centre());
    return clip.stopAtEnd();
}

}

std::vector<std::string> addObjects(Scene& scene, Items const& items, Items const& strangers, Waiting const& waiting,
    std::vector<std::string> const& containers, Point goal, Random& random)
{
    bool const haveVoices = std::ranges::any_of(items, [](Item const& item) { return !voiceLabel(item).empty(); });
    auto const places = random.shuffled(waiting.places);
    std::vector<std::string> cast;
    auto const addAll = [&](Items const& things, std::string const& prefix) {
        int number = 0;
        for (auto const& item : things) {
            auto clip = waiting.draggable(item, number);
            if (haveVoices)
                clip.label(2, voiceLabel(item).empty() ? plainLabel : voiceLabel(item));
            auto& child = scene.add(prefix + std::to_string(++number), clip).at(places.at(cast.size())).touchTarget();
            for (auto const& container : containers)
                child.apartFrom(container);
            cast.push_back(prefix + ":" + item.name);
        }
    };
    addAll(items, "obj");
    addAll(strangers, "objwrong");
    scene.hand(places.front(), goal);
    return cast;
}

Game gatheringGame(Gathering const& gathering, Random& random)
{
    auto const& group = gathering.group;
    auto const waiting = onGround(static_cast<int>(group.items.size() + gathering.strangers.size()));
    Scene scene;
    scene.add(pavementIn(gathering.backdrop));
    scene.add("other", standingBy(kid::waiting(gathering.child, gathering.outfit)));
    scene.add("container", containerOf(gathering)).at(group.place);
    scene.add("real", finale(gathering)).hidden().untouchable();

    Point const mouth = group.place + Point{0, group.items.back().seated.bounds().bottom()};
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
