#include "games/drag/sorting/Sorting.h"

#include "kit/ArtOperations.h"

#include <algorithm>
#include <fmt/core.h>

namespace content {

namespace {

/// In the order of `Sorter`.
constexpr std::array classNames{"CollectObjects_Act", "CollectObjects_Act1", "CollectObjects_Act_New",
    "CollectObjectsSoring_Act", "CollectObjectsSoringWithPanel_Act"};

/// Where the app puts the panel on the narrowest stage.
constexpr Point panelOrigin{474, 0};

/// An item, by the numbers in its name.
struct Piece {
    int group;
    int number;

    std::string containerName() const { return fmt::format("container{}", group); }
    std::string name() const { return fmt::format("container{}t{}", group, number); }
    bool operator==(Piece const&) const = default;
};

double stepInRow(int count)
{
    return std::min(430.0, 936.0 / count);
}

void addFrames(Clip& container, Items const& items, Sorter sorter)
{
    int const fullFrame = static_cast<int>(items.size()) + 1;
    int frame = 2;
    for (auto const& item : items) {
        std::string const name = sorter == Sorter::PlayingContainers ? "obj" : "";
        if (frame < fullFrame) {
            container.add(name, playingOnce(item.seated, settling())).on(frame);
            container.add(item.seated).from(frame + 1);
        } else {
            container.add(name, playingOnce(item.seated, settling().then(motion::bounce(22, 10).repeated(2))))
                .on(frame);
        }
        ++frame;
    }
}

Clip containerOf(Sorting const& sorting, int number)
{
    auto const& group = sorting.groups[number - 1];
    int const count = static_cast<int>(group.items.size());
    Clip container;
    container.add(group.paddedBack());
    if (sorting.filling == Filling::Frames) {
        addFrames(container, group.items, sorting.sorter);
    } else {
        for (int index = 0; index < count; ++index)
            container.add(Piece{number, index + 1}.name(), idling(group.items[index].seated, index + number));
    }
    container.add(group.front);

    if (sorting.filling == Filling::Frames || sorting.sorter == Sorter::PlayingPieces) {
        auto const box = group.full().bounds();
        container.add(twinkling(box.size() * 0.9))
            .at(box.centre())
            .from(sorting.filling == Filling::Frames ? count + 1 : 2);
    }
    return container.stopAt(1).solid();
}

/// It hops in its turn, and wears the rim that it cannot be given when it is held.
Clip playingPiece(Item const& item, double side, int turn)
{
    auto const art = withRim(item.look.fitted(side - 10), 5);
    Clip clip;
    clip.add(padded(silhouette(art, palette::clear), side));
    clip.add(art).play(motion::bounce(20, 10).repeated(2).wait(2), 6 + turn * 5);
    return clip.solid();
}

Clip pieceOf(Sorting const& sorting, Item const& item, int turn)
{
    auto const hasVoice = [](Group const& group) {
        return std::ranges::any_of(group.items, [](Item const& any) { return !voiceLabel(any).empty(); });
    };
    bool const plays = sorting.sorter == Sorter::PlayingPieces;
    auto clip = plays ? playingPiece(item, sorting.waiting.side, turn) : draggable(item, sorting.waiting.side);
    if (std::ranges::any_of(sorting.groups, hasVoice)) {
        auto const label = (voiceLabel(item).empty() ? plainLabel : voiceLabel(item)) + ".mp3";
        // A playing piece may be pressed on any frame.
        for (int frame = plays ? 1 : 2; frame <= clip.frames(); ++frame)
            clip.label(frame, label);
    }
    return clip;
}

/// Mixed, so that the order in which they wait does not give the answer away.
std::vector<Piece> mixedPieces(std::vector<Group> const& groups, Random& random)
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

void addPieces(Scene& scene, Sorting const& sorting, Random& random)
{
    bool const hasPanel = sorting.sorter == Sorter::OneEachFromPanel;
    Clip panel;
    Clip& parent = hasPanel ? panel : scene;
    parent.add(sorting.waiting.furniture);

    int turn = 0;
    for (auto const piece : mixedPieces(sorting.groups, random)) {
        auto const& group = sorting.groups[piece.group - 1];
        Point const place = sorting.waiting.places[turn];
        auto& child = parent.add(piece.name(), pieceOf(sorting, group.items[piece.number - 1], turn++));
        child.at(place).touchTarget();
        if (!hasPanel)
            child.apartFrom(piece.containerName());
        else if (child.bounds().moved(panelOrigin).intersects(scene.child(piece.containerName()).bounds()))
            throw std::runtime_error(piece.name() + " touches the box of its container at home");
        // The class with the panel moves the hand itself, but these marks still turn it the right way.
        if (piece == Piece{1, 1})
            scene.hand(hasPanel ? place + panelOrigin : place, group.place);
    }
    if (hasPanel)
        scene.add("panel", panel).at(panelOrigin);
}

}

Game sortingGame(Sorting const& sorting, Random& random)
{
    int const count = static_cast<int>(sorting.groups.size());
    Game game{
        .className = classNames.at(static_cast<size_t>(sorting.sorter)),
        .n = count,
        .instruction = sorting.instruction,
        .backdrop = sorting.backdrop,
        .hand = Hand::Drag,
        .tile = sorting.groups[1].full().fitted(100).moved({72, -34}) + sorting.groups[0].full().fitted(112),
    };

    Scene scene;
    scene.add(sorting.scenery);
    if (sorting.filling == Filling::Copies)
        scene.mark("logo");
    for (int number = 1; number <= count; ++number) {
        auto const& group = sorting.groups[number - 1];
        scene.add(Piece{number, 1}.containerName(), containerOf(sorting, number)).at(group.place);
        for (auto const& item : group.items)
            game.cast.push_back(item.name);
    }
    addPieces(scene, sorting, random);
    game.setScene(scene);
    return game;
}

Size vesselSize(int count)
{
    return {stepInRow(count) * 0.79, 290 - count * 27};
}

std::vector<Point> feetInRow(int count, double footLine)
{
    return row(count, {0, footLine}, stepInRow(count));
}

}
