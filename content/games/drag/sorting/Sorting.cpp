#include "games/drag/sorting/Sorting.h"

#include "kit/Props.h"

#include <algorithm>
#include <fmt/core.h>

namespace content {

namespace {

// In the order of `Sorter`.
constexpr std::array classNames{"CollectObjects_Act", "CollectObjects_Act1", "CollectObjects_Act_New",
    "CollectObjectsSoring_Act", "CollectObjectsSoringWithPanel_Act"};

// Where the app puts the panel on the narrowest stage.
constexpr Point panelOrigin{474, 0};
constexpr int heldFrame = 2;

// An item, by the numbers in its name.
struct Piece {
    int group;
    int number;

    std::string containerName() const { return fmt::format("container{}", group); }
    std::string name() const { return fmt::format("container{}t{}", group, number); }
    bool operator==(const Piece&) const = default;
};

// The row of containers ends short of Back on the left and Next on the right of the narrowest stage, so that neither
// button covers a container nor takes a drop meant for one.
double stepInRow(int count)
{
    return 712.0 / count;
}

// In the vessel's own colour. They rise from behind it and fly away.
Clip balloonsFrom(const Group& vessel)
{
    constexpr int flightFrames = 64;
    const auto box = vessel.front.bounds();
    const auto color = vessel.front.layers().front().paint.color;
    Clip clip;
    int start = 1;
    for (const double across : {0.3, 0.7, 0.5, 0.22, 0.78}) {
        const auto flight = Motion({.alpha = 0})
                                .to(4, {.at = {0, -30}}, Ease::Linear)
                                .to(flightFrames - 4, {.at = {(across - 0.5) * box.width, -620}}, Ease::Linear);
        clip.add(balloon(color.lighter(start % 3 * 0.14), 88))
            .at(box.at(across, 0))
            .during(start, start + flightFrames)
            .play(flight, start);
        start += 5;
    }
    return clip.lasts(start + flightFrames).stopAtEnd();
}

// For a container that has taken its last item.
Clip celebration(const Group& group)
{
    const auto box = group.full().bounds();
    Clip clip;
    if (!group.shadow.isEmpty())
        clip.add(balloonsFrom(group));
    clip.add(group.rejoicing());
    if (group.burstColor) {
        const auto color = *group.burstColor;
        const std::vector<Art> bits{fill(heart(40), color), plumpStar(24, color.lighter(0.3)), plumpStar(18)};
        clip.add(burst(std::max(box.width, box.height) * 0.9, bits, 16, 28)).at(box.centre());
    }
    clip.add(twinkling(box.size() * 0.9)).at(box.centre());
    return clip;
}

void addFrames(Clip& container, const Items& items, const std::string& arrivalName)
{
    const int lastFilling = static_cast<int>(items.size());
    for (int frame = 2; frame <= lastFilling; ++frame) {
        const auto& seated = items[frame - 2].seated;
        container.add(arrivalName, playingOnce(seated, settling())).on(frame);
        if (frame < lastFilling)
            container.add(seated).during(frame + 1, lastFilling);
    }
}

// A copy is only shown, and cannot tell when, so it twinkles and hops from the start.
void addCopies(Clip& container, const Group& group, int groupNumber)
{
    int number = 0;
    for (const auto& item : group.items) {
        const auto box = item.seated.bounds();
        Clip copy;
        copy.add(group.host.pleased);
        copy.add(gladItem(item, groupNumber + number));
        copy.add(twinkling(box.size() * 0.7, 3)).at(box.centre());
        container.add(Piece{groupNumber, ++number}.name(), copy).on(1);
    }
}

Clip containerOf(const Sorting& sorting, int number)
{
    const auto& group = sorting.groups[number - 1];
    const bool hasFrames = sorting.filling == Filling::Frames;
    const int lastFilling = hasFrames ? static_cast<int>(group.items.size()) : 1;
    const std::string arrivalName = sorting.sorter == Sorter::PlayingContainers ? "obj" : "";

    Clip container;
    container.add(group.host.waiting).during(1, lastFilling);
    if (hasFrames && lastFilling > 1)
        container.add(group.host.pleased).during(2, lastFilling);
    container.add(group.paddedBack()).during(1, lastFilling);
    if (hasFrames)
        addFrames(container, group.items, arrivalName);
    else
        addCopies(container, group, number);
    container.add(group.livelyFront(number)).during(1, lastFilling);
    if (hasFrames || sorting.sorter == Sorter::PlayingPieces)
        container.add(arrivalName, celebration(group)).on(lastFilling + 1);
    return container.stopAt(1).solid();
}

// It hops in its turn.
Clip playingPiece(const Item& item, const Waiting& waiting, int turn)
{
    Clip clip;
    clip.add(waiting.paddedLook(item)).play(motion::bounce(14, 10).repeated(2).wait(2), 6 + turn * 5);
    return clip.solid();
}

Clip pieceOf(const Sorting& sorting, const Item& item, int turn)
{
    const auto hasVoice = [](const Group& group) {
        return std::ranges::any_of(group.items, [](const Item& any) { return !voiceLabel(any).empty(); });
    };
    const bool plays = sorting.sorter == Sorter::PlayingPieces;
    auto clip = plays ? playingPiece(item, sorting.waiting, turn) : sorting.waiting.draggable(item, turn);
    if (std::ranges::any_of(sorting.groups, hasVoice)) {
        const auto label = (voiceLabel(item).empty() ? plainLabel : voiceLabel(item)) + ".mp3";
        // A playing piece may be pressed on any frame.
        for (int frame = plays ? 1 : heldFrame; frame <= clip.frames(); ++frame)
            clip.label(frame, label);
    }
    return clip;
}

// Mixed, so that the order in which they wait does not give the answer away.
std::vector<Piece> mixedPieces(const std::vector<Group>& groups, Random& random)
{
    std::vector<Piece> pieces;
    for (int group = 1; group <= std::ssize(groups); ++group) {
        for (int number = 1; number <= std::ssize(groups[group - 1].items); ++number)
            pieces.push_back({group, number});
    }
    while (std::ranges::is_sorted(pieces, {}, &Piece::group))
        pieces = random.shuffled(pieces);
    return pieces;
}

// Where only a container's first piece can be dragged, its second is a glint that lies under the first and stays.
void addGlintsBeneath(Clip& parent, const std::vector<Piece>& pieces, const Waiting& waiting)
{
    // A bare star could be taken for one more shape to sort.
    const auto glint = waiting.on == Waiting::On::Card ? plumpStar(waiting.side * 0.36) : sparkle(waiting.side * 0.18);
    auto place = waiting.places.begin();
    for (const auto piece : pieces) {
        const auto lively = looping(glint, motion::wiggle(10).wait(20 + 3 * piece.group));
        parent.add(Piece{piece.group, 2}.name(), still(lively)).at(*place++);
    }
}

void addPieces(Scene& scene, const Sorting& sorting, Random& random)
{
    const bool hasPanel = sorting.sorter == Sorter::OneEachFromPanel;
    Clip panel = sorting.panel;
    Clip& parent = hasPanel ? panel : scene;
    const auto pieces = mixedPieces(sorting.groups, random);
    if (hasPanel || sorting.sorter == Sorter::OneEach)
        addGlintsBeneath(parent, pieces, sorting.waiting);

    int turn = 0;
    for (const auto piece : pieces) {
        const auto& group = sorting.groups[piece.group - 1];
        const Point place = sorting.waiting.places[turn];
        const auto clip = pieceOf(sorting, group.items[piece.number - 1], turn++);
        auto& child = parent.add(piece.name(), clip);
        child.at(place).touchTarget();
        if (!hasPanel)
            child.apartFrom(piece.containerName());
        else if (clip.bounds(heldFrame)
                     .moved(place + panelOrigin)
                     .intersects(scene.child(piece.containerName()).bounds()))
            throw std::runtime_error(piece.name() + " touches the box of its container as soon as it is held");
        // The class with the panel moves the hand itself, but these marks still turn it the right way.
        if (piece == Piece{1, 1})
            scene.hand(hasPanel ? place + panelOrigin : place, group.place);
    }
    if (hasPanel)
        scene.add("panel", panel).at(panelOrigin);
}

}

Game sortingGame(const Sorting& sorting, Random& random)
{
    const int count = static_cast<int>(sorting.groups.size());
    Game game{
        .className = classNames.at(static_cast<size_t>(sorting.sorter)),
        .n = count,
        .instruction = sorting.instruction,
        .backdrop = sorting.backdrop,
        .hand = Hand::Drag,
        .tile = sorting.groups.front().full(),
    };

    Scene scene;
    scene.add(sorting.scenery);
    if (sorting.filling == Filling::Copies)
        scene.mark("logo");
    for (int number = 1; number <= count; ++number) {
        const auto& group = sorting.groups[number - 1];
        scene.add(Piece{number, 1}.containerName(), containerOf(sorting, number)).at(group.place);
        for (const auto& item : group.items)
            game.cast.push_back(item.name);
    }
    addPieces(scene, sorting, random);
    game.setScene(scene);
    return game;
}

Size vesselSize(int count, const Waiting& waiting)
{
    // Handles and lids stand up by nearly half of the height.
    const double width = std::min(360.0, stepInRow(count) * (count == 2 ? 0.77 : 0.84));
    return {width, std::min(waiting.headroom / 1.52, width * 1.1)};
}

std::vector<Point> feetInRow(int count, double footLine)
{
    return row(count, {0, footLine}, stepInRow(count));
}

}
