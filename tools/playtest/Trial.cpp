#include "playtest/Trial.h"

#include "core/activities_MainDoc.h"
#include "engine/contract/Activity.h"
#include "playtest/EndingWatch.h"
#include "playtest/Monkey.h"
#include "playtest/Placement.h"
#include "playtest/players/Players.h"

#include <cmath>
#include <numbers>

namespace plinkwood {

namespace {

// Long enough to show the hand at work and whatever slides in.
constexpr Millis firstLook = 700ms;
// The finale is looked at once the praise has begun, within these limits.
constexpr Millis earliestFinaleLook = 700ms;
constexpr Millis latestFinaleLook = 1800ms;
constexpr Millis handRound = 2s;
// A game whose class plays its "wrong" sound after good moves too has a neutral one instead of these.
constexpr auto sharedWrongSounds = "Feedback/wrong";
constexpr Millis mashingTime = 20s;
// Start-up's own timer runs for one more step after the first screen.
constexpr Millis endOfStartUp = 100ms;

struct Census {
    int nodes;
    int subscriptions;
};

// What lives while no screen is up and no sound plays. No time passes, so a time-out cannot slip away by firing.
Census takeCensus(Session& session)
{
    session.release(session.runtime().finger());
    session.runtime().run([] { theApp().leaveScreenFor(Screens::NONE); });
    session.wait(0ms);
    session.runtime().run([&] { session.runtime().stopAllSounds(); });
    session.wait(0ms);
    Census census{Node::liveCount(), Subscription::activeCount()};
    session.runtime().run([] { theApp().addHomeScreen(); });
    session.wait(0ms);
    return census;
}

// Opens the game, lets `play` loose on it, and checks what is left afterwards.
void inGame(Session& session, const CatalogueGame& game, const std::function<void(Player&)>& play)
{
    waitForStartUp(session);
    session.wait(endOfStartUp);
    Census before = takeCensus(session);
    openGame(session, game);
    {
        Player player(session);
        play(player);
    }
    Census after = takeCensus(session);
    if (auto errors = session.errors(); !errors.empty())
        throw PlayFailure(errors.front());
    if (after.nodes > before.nodes || after.subscriptions > before.subscriptions)
        throw PlayFailure(fmt::format("it leaves behind {} nodes and {} listeners, time-outs or tweens",
            after.nodes - before.nodes, after.subscriptions - before.subscriptions));
}

// What takes a touch at the point.
Container* listenerAt(const Player& player, Point point)
{
    Container* container = player.stage().targetAt(point);
    while (container && !container->hasTouchListeners())
        container = container->parent();
    return container;
}

// Within a fingertip of the point, something of the game is drawn.
bool isSeenNear(const Player& player, Point point)
{
    constexpr double fingertip = 20;
    constexpr int around = 8;
    for (int step = 0; step <= around; ++step) {
        double angle = 2 * std::numbers::pi * step / around;
        Point reach = step == 0 ? Point{} : Point{std::cos(angle), std::sin(angle)} * fingertip;
        if (showsSomethingAt(player.stage(), point + reach))
            return true;
    }
    return false;
}

// Long enough for what bobs as it waits to rise to its highest, and often enough to see it there.
constexpr Millis boardWatch = 2500ms;
constexpr int stepsBetweenLooks = 8;

// For the first look, and then for the watch, if the class names a board.
void watchBoard(Player& player, const PlayerScript& script)
{
    const Millis span = script.board ? std::max(firstLook, boardWatch) : firstLook;
    for (int steps = 1; Player::step * steps <= span; ++steps) {
        player.wait(Player::step);
        if (script.board && steps % stepsBetweenLooks == 0) {
            for (const Node* part : script.board(player))
                player.expectClearOfButtons(*part);
        }
    }
}

// While the victory plays, what the game shows at its end and did not show at its start (its reward, its finished
// picture, those who come to cheer, the rays behind it) stays in sight: the victory's prize may hide only a little of
// it.
constexpr double mostOfRewardHidden = 0.1;
// Sparks, confetti and stars do not count.
constexpr double leastRewardSide = 100;
constexpr int stepsBetweenPrizeLooks = 6;
// All else that the ending brings on may hide as little of what the child made.
constexpr double mostOfWorkHidden = 0.1;

const Node* victoryPrize(const Player& player)
{
    const Container* games = player.root().parent();
    for (const Node* root : games ? games->children() : std::vector<Node*>{}) {
        const auto* movie = root->as<Container>();
        const auto* animation = movie ? movie->find("bgameover") : nullptr;
        if (animation && animation->isVisible() && movie->isVisible())
            return animation->find<Node>("prize");
    }
    return nullptr;
}

// What the game shows now that it did not show at the start.
std::vector<const Node*> shownAnew(const Player& player, const NotedNodes<>& atStart)
{
    auto shown = shownDrawings(player.root());
    std::erase_if(shown, [&](const Node* drawing) { return atStart.contains(*drawing); });
    return shown;
}

// Often enough to see what comes to rest. What a game draws is looked at on the narrowest stage, which shows least.
constexpr int stepsBetweenEdgeLooks = 6;

void awaitVictory(Player& player, const Callback& lookAtFinale, const NotedNodes<>& atStart)
{
    player.waitUntil("the end of the game", [&] { return player.isEnding(); });
    auto finaleLook = [&] { return player.timesHeard(praiseWord) > 0 ? earliestFinaleLook : latestFinaleLook; };
    for (Millis waited{0}; waited < finaleLook() && !player.hasReported(); waited += Player::step)
        player.wait(Player::step);
    lookAtFinale();
    player.waitForReport();
    double hidden = 0;
    int steps = 0;
    player.waitUntil("the end of the victory", [&] {
        const Node* prize = steps++ % stepsBetweenPrizeLooks == 0 ? victoryPrize(player) : nullptr;
        if (prize)
            hidden
                = std::max(hidden, mostHiddenBy(player.stage(), *prize, shownAnew(player, atStart), leastRewardSide));
        return !player.root().isOnStage();
    });
    player.expect(hidden <= mostOfRewardHidden,
        fmt::format("the victory's prize hides {:.0f}% of what the game shows at its end", 100 * hidden));
}

}

void playToTheEnd(Session& session, const CatalogueGame& game, const std::function<void(Moment)>& look)
{
    PlayerScript script = scriptFor(game.entry.class_name);
    auto lookAt = [&](Moment moment) -> Callback { return [&look, moment] { look ? look(moment) : void(); }; };
    auto countReports
        = [&] { return std::ranges::count(session.namesOf(Journal::Kind::Stage), StageEvent::backFromAct); };
    auto earlierReports = countReports();

    inGame(session, game, [&](Player& player) {
        player.onMidway = lookAt(Moment::Middle);
        // On wider stages a scene's own scenery reaches off the sides at other places, by design.
        const bool isNarrowest = player.stage().stageWidth() <= Stage::narrowest + 1;
        player.afterStep = [&player, isNarrowest, watch = EdgeWatch(), steps = 0]() mutable {
            if (!isNarrowest || steps++ % stepsBetweenEdgeLooks != 0)
                return;
            if (auto fault = watch.look(player.stage(), player.root()))
                throw PlayFailure(*fault);
        };
        watchBoard(player, script);
        lookAt(Moment::Start)();
        NotedNodes<> atStart;
        for (const Node* drawing : shownDrawings(player.root()))
            atStart.note(*drawing);
        EndingWatch ending(player.stage(), player.root());
        player.afterStep = [&, watchEdges = std::move(player.afterStep)] {
            watchEdges();
            ending.look(player.isEnding(), player.finger(), player.touches());
        };
        script.play(player);
        player.midway();

        bool hasEnd = script.hasEnd(game.entry.swf_name);
        if (hasEnd) {
            awaitVictory(player, lookAt(Moment::End), atStart);
            player.expect(ending.mostHidden() <= mostOfWorkHidden,
                fmt::format("its ending hides {:.0f}% of what the child made", 100 * ending.mostHidden()));
        } else {
            lookAt(Moment::End)();
            player.tap(player.stage().require<Container>(StageChild::back));
            player.expect(!player.root().isOnStage() || !session.popup().empty(), "Back does not leave the game");
        }
        player.afterStep = nullptr;
        player.expect(countReports() - earlierReports == (hasEnd ? 1 : 0), "it reports its end too often");
    });
}

void watchTheBoard(Session& session, const CatalogueGame& game)
{
    PlayerScript script = scriptFor(game.entry.class_name);
    inGame(session, game, [&](Player& player) { watchBoard(player, script); });
}

void playAndLeave(Session& session, const CatalogueGame& game, Millis playTime, WayOut wayOut)
{
    struct TimeIsUp {};

    inGame(session, game, [&](Player& player) {
        player.afterStep = [&, deadline = session.now() + playTime] {
            if (session.now() >= deadline)
                throw TimeIsUp();
        };
        try {
            player.wait(firstLook);
            scriptFor(game.entry.class_name).play(player);
            player.wait(playTime);
        } catch (const TimeIsUp&) {
        }

        Container* next = session.stage().find<Container>(StageChild::next);
        if (wayOut == WayOut::Next && next && next->isVisible()) {
            session.release(player.finger());
            session.tap(Player::centreOf(*next));
        } else {
            session.back();
        }
        session.wait(0ms);
    });
}

void followTheHand(Session& session, const CatalogueGame& game)
{
    inGame(session, game, [&](Player& player) {
        Clip* scene = player.root().find("mainAct");
        Clip& hand = player.hand();
        if (!scene || !scene->find("_startPt") || !Player::isShown(hand))
            return;

        Point from = hand.stagePosition();
        Point to = from;
        for (Millis watched{0}; watched < handRound; watched += Player::step) {
            player.wait(Player::step);
            to = std::max(to, hand.stagePosition(),
                [&](Point one, Point other) { return from.distanceTo(one) < from.distanceTo(other); });
        }
        player.waitUntil("a hand on something to touch", [&] { return listenerAt(player, from) != nullptr; });
        player.expect(isSeenNear(player, from), "the hand points at nothing of the game that is seen");
        int mistakes = player.timesHeard(sharedWrongSounds);
        player.press(from);
        if (to != from)
            player.moveTo(to);
        player.release();
        player.expect(player.timesHeard(sharedWrongSounds) == mistakes, "the hand shows a wrong move");
    });
}

void mash(Session& session, const CatalogueGame& game, std::uint64_t seed)
{
    inGame(session, game, [&](Player&) { Monkey(session, seed, {.staysInGames = true}).play(mashingTime); });
}

void runAllTrials(Session& session, const CatalogueGame& game, std::uint64_t seed)
{
    waitForStartUp(session);
    Millis start = session.now();
    playToTheEnd(session, game, [&](Moment moment) {
        if (moment == Moment::Start)
            session.render();
    });
    Millis length = session.now() - start;

    Random random(seed + std::hash<std::string>()(game.entry.swf_name));
    for (WayOut wayOut : {WayOut::Back, WayOut::Next})
        playAndLeave(session, game, length * random.next(), wayOut);
    followTheHand(session, game);
    mash(session, game, random.below(1'000'000));
}

}
