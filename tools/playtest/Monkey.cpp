/*
 * Drives a session with seeded random input and checks the app after each round. A round is one
 * action, usually a pause, a restart if the app has quit, and then a check that drains the journal
 * into the digest and looks for errors, doubled screens and a stage with nothing to touch. The
 * choices here all draw from one generator, so adding, removing or reordering a draw changes
 * everything that follows for a given seed.
 */
#include "playtest/Monkey.h"

#include "core/Global.h"
#include "engine/contract/Activity.h"
#include "playtest/Player.h"

namespace plinkwood {

namespace {

constexpr Millis longestWithoutAWay = 30s;

// The 64-bit FNV-1a hash, which is short, well spread and the same on every compiler.
constexpr std::uint64_t digestStart = 0xcbf29ce484222325;
constexpr std::uint64_t digestPrime = 0x100000001b3;

void digestText(std::uint64_t& digest, std::string_view text)
{
    // The product wraps modulo 2^64, as unsigned arithmetic guarantees. The closing 0xff occurs in
    // no valid UTF-8 text, so it cannot pass for a character.
    for (unsigned char character : text)
        digest = (digest ^ character) * digestPrime;
    // Ends each text, so that "ab" then "c" differs from "a" then "bc".
    digest = (digest ^ 0xff) * digestPrime;
}

// The containers on the stage that somebody listens to and that a touch on their middle reaches.
void collectTargets(Stage& stage, Container& container, std::vector<Point>& targets)
{
    // A hidden or untouchable container rules out everything inside it as well.
    if (!container.isVisible() || !container.isTouchable())
        return;
    // The stage itself is left out, or its own listeners could count as a way on when nothing else
    // can be touched.
    if (container.hasTouchListeners() && &container != &stage) {
        // Clipping comes before taking the centre: a box from -100 to 100 across is tried at 50,
        // not at the stage's edge.
        Rect box = container.stageBounds().intersected({0, 0, stage.stageWidth(), stage.stageHeight()});
        Container* target = box.isEmpty() ? nullptr : stage.targetAt(box.centre());
        // The hit may be on something inside the container; a hit on something lying over it does
        // not count.
        if (target && container.contains(*target))
            targets.push_back(box.centre());
    }
    for (const auto& child : container.childList()) {
        if (auto* inner = child->as<Container>())
            collectTargets(stage, *inner, targets);
    }
}

std::vector<Point> liveTargets(Stage& stage)
{
    std::vector<Point> targets;
    collectTargets(stage, stage, targets);
    return targets;
}

int countScreens(const Stage& stage)
{
    return static_cast<int>(
        std::ranges::count_if(stage.childList(), [](auto& child) { return child->name() == screenContainerName; }));
}

}

Monkey::Monkey(Session& session, std::uint64_t seed, MonkeyOptions options)
    : m_session(session)
    , m_random(seed)
    , m_options(options)
    , m_lastWayOn(session.now())
    , m_digest(digestStart)
{
}

void Monkey::play(Millis span)
{
    // The end is tested only between rounds, so the last action and its pause may run past it.
    for (Millis end = m_session.now() + span; m_session.now() < end;) {
        act();
        // One round in five has no pause, so the next action can fall in the same frame.
        bool isHasty = m_random.next() < 0.2;
        if (!isHasty)
            m_session.wait(Millis(m_random.next() < 0.9 ? m_random.between(0, 600) : m_random.between(600, 4000)));
        if (m_session.hasQuit()) {
            m_session.restart();
            // The restarted app gets the full 30 s, without the time gone by before it quit.
            m_lastWayOn = m_session.now();
        }
        check();
    }
}

void Monkey::act()
{
    double choice = m_random.next();
    // The limits are cumulative: 55% taps, 39% drags, 4% Back and 2% deactivations. When staying
    // in games, Back's share goes to deactivation.
    if (choice < 0.55) {
        m_session.tap(pickPoint());
    } else if (choice < 0.94) {
        drag();
    } else if (choice < 0.98 && !m_options.staysInGames) {
        m_session.back();
    } else {
        m_session.deactivate();
        m_session.wait(Millis(m_random.between(0, 2000)));
        m_session.activate();
    }
}

// One drag in ten keeps its finger down through whatever comes next.
void Monkey::drag()
{
    Point from = pickPoint();
    Point to = pickPoint();
    m_session.press(from);
    int moves = m_random.range(1, 20);
    for (int move = 1; move <= moves; ++move) {
        // The last step has a fraction of 1 and so ends on the target, where the finger is then
        // released.
        m_session.move(from + (to - from) * (static_cast<double>(move) / moves));
        m_session.wait(Player::step);
    }
    if (m_random.next() < 0.9)
        m_session.release(to);
}

Point Monkey::pickPoint()
{
    auto leavesGame = [&](Point point) {
        Container* target = m_session.stage().targetAt(point);
        return target && (target->name() == StageChild::back || target->name() == StageChild::next);
    };
    Point point = pickAnyPoint();
    while (m_options.staysInGames && leavesGame(point))
        point = pickAnyPoint();
    return point;
}

// Every other one is on something that listens, since that is where the faults are.
Point Monkey::pickAnyPoint()
{
    Stage& stage = m_session.stage();
    if (m_random.next() < 0.5) {
        // With nothing live to aim at, the choice falls through to a random point on the stage.
        if (auto targets = liveTargets(stage); !targets.empty())
            return m_random.pick(targets);
    }
    return {m_random.between(0, stage.stageWidth()), m_random.between(0, stage.stageHeight())};
}

void Monkey::check()
{
    for (const auto& event : m_session.takeEvents()) {
        // Added before the error test, so the digest includes the event that ends the run.
        addToDigest(event);
        if (event.kind == Journal::Kind::Error && !m_options.expectsErrors)
            throw PlayFailure(event.name);
        for (const auto& [key, value] : event.params)
            m_gamesStarted += value == "GameScreen_Shown";
    }
    if (countScreens(m_session.stage()) > 1)
        throw PlayFailure("two screens are up at once");

    std::string screen = m_session.screen();
    if (!screen.empty())
        m_screensSeen.insert(screen);
    // One live target is enough to reset the clock. If the last was seen at 12 s, the first check
    // after 42 s fails.
    if (!liveTargets(m_session.stage()).empty())
        m_lastWayOn = m_session.now();
    else if (m_session.now() - m_lastWayOn > longestWithoutAWay)
        throw PlayFailure(fmt::format("there has been no way on or back for 30 s, on the screen \"{}\"", screen));
}

void Monkey::addToDigest(const Session::Event& event)
{
    // The order of these fields is part of the digest, so changing it makes earlier digests
    // incomparable.
    digestText(m_digest, std::to_string(event.time.count()));
    digestText(m_digest, std::to_string(static_cast<int>(event.kind)));
    digestText(m_digest, event.name);
    for (const auto& [key, value] : event.params) {
        digestText(m_digest, key);
        digestText(m_digest, value);
    }
}

std::string Monkey::digest() const
{
    return fmt::format("{:016x}", m_digest);
}

}
