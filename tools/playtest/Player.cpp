/*
 * Plays a running game by sending touches through a Session and throws PlayFailure as soon as
 * something is wrong. Gestures are built up from press, moveTo and release, which share the
 * finger's last position in m_finger and so must come in that order. Each of them ends in wait,
 * which lets time pass in small steps and looks at the log and the hand after each one, so a fault
 * shows up in the middle of a gesture. What the game did is read back from the session's events,
 * counted from the player's creation on.
 */
#include "playtest/Player.h"

#include "engine/GameManager.h"
#include "engine/RunningGame.h"
#include "playtest/Placement.h"

#include <cmath>
#include <utility>

namespace plinkwood {

namespace {

// Odd, so that one probe lies on the very middle of the box: column 7 gives 7.5 / 15, one half.
constexpr int probesAcross = 15;
// Of the container's own drawing.
constexpr double leastReachableShare = 0.3;
constexpr Millis pressLength = 60ms;
constexpr Millis pauseAfterTouch = 150ms;
// The app lays the hand out once a frame, and it may move in between. Two frames at the games' rate.
constexpr Millis longestGlimpse = 90ms;

// The middles of the cells of a grid over the box, nearest to `origin` first.
std::vector<Point> probesOver(const Rect& box, Point origin)
{
    std::vector<Point> probes;
    for (int row = 0; row < probesAcross; ++row) {
        for (int column = 0; column < probesAcross; ++column) {
            Point inCells{(column + 0.5) * box.width, (row + 0.5) * box.height};
            probes.push_back(box.topLeft() + inCells * (1.0 / probesAcross));
        }
    }
    // Points equally far from the origin keep their row order, so the choice among them is the
    // same on each run.
    std::ranges::stable_sort(probes, {}, [&](Point probe) { return probe.distanceTo(origin); });
    return probes;
}

Rect areaOf(const Stage& stage)
{
    return {0, 0, stage.stageWidth(), stage.stageHeight()};
}

}

// Notes how many events the session already holds, so that countEvents leaves out sounds and
// reports from before this player.
Player::Player(Session& session, MissingSounds missingSounds)
    : m_session(session)
    , m_missingSounds(missingSounds)
    , m_entry(GameManager::getInstance().game()->entry())
    , m_root(GameManager::getInstance().game()->activityRoot())
    , m_backButton(share(stage().require<Node>(StageChild::back)))
    , m_random(std::hash<std::string>()(m_entry.swf_name))
    , m_firstEvent(session.events().size())
{
}

Clip& Player::hand() const
{
    return stage().require<Container>(StageChild::hand).clips().at(0)->require("hand_exp");
}

bool Player::isEnding() const
{
    return !isShown(*m_backButton) || hasReported();
}

bool Player::hasReported() const
{
    return countEvents(Journal::Kind::Stage, StageEvent::backFromAct) > 0;
}

// Climbs to the topmost parent, which must itself be on the stage: a node in a tree that was taken
// off is not shown, even if it is visible. Alpha plays no part.
bool Player::isShown(const Node& node)
{
    return node.isVisible() && (node.parent() ? isShown(*node.parent()) : node.isOnStage());
}

bool Player::reaches(Point point, const Container& container) const
{
    Container* target = areaOf(stage()).contains(point) ? stage().targetAt(point) : nullptr;
    return target && container.contains(*target);
}

// Only probes inside the container's shape count, and three in ten of them must be reachable: of
// 200 inside, the 60th that is reached settles it. The point returned is the first one reached,
// hence the nearest to the middle. With no probe inside the shape there is no point.
std::optional<Point> Player::findTouchPoint(Container& container) const
{
    auto probes = probesOver(container.stageBounds(), centreOf(container));
    std::erase_if(probes, [&](Point probe) { return !container.shapeContains(probe); });
    double needed = leastReachableShare * static_cast<double>(probes.size());

    std::optional<Point> nearest;
    int reached = 0;
    for (Point probe : probes) {
        if (!reaches(probe, container))
            continue;
        nearest = nearest.value_or(probe);
        if (++reached >= needed)
            return nearest;
    }
    return std::nullopt;
}

Point Player::touchPoint(Container& container) const
{
    if (auto fault = misplacement(stage(), container))
        throw PlayFailure(*fault);
    if (auto point = findTouchPoint(container))
        return *point;
    Container* other = stage().targetAt(centreOf(container));
    throw PlayFailure(fmt::format("\"{}\" cannot be touched; a touch on its middle goes to {}", container.name(),
        other ? fmt::format("\"{}\"", other->name()) : "nothing"));
}

// The last step is cut to what is left of the span, and a span of zero or less does nothing. The
// log is read before the hand is looked at, so a logged error is the failure that gets told.
void Player::wait(Millis span)
{
    for (; span > 0ms; span -= step) {
        m_session.wait(std::min(span, step));
        checkLog();
        checkHand();
        if (afterStep)
            afterStep();
    }
}

// The condition is asked before the time limit, so one that already holds costs no time, and one
// that comes true in the last step still passes.
void Player::waitUntil(std::string_view what, const std::function<bool()>& condition, Millis longest)
{
    for (Millis waited{0}; !condition(); waited += step) {
        if (waited >= longest)
            throw PlayFailure(fmt::format("{} never happens", what));
        wait(step);
    }
}

void Player::waitForRest(const Clip& clip)
{
    waitUntil(fmt::format("the stop of \"{}\"", clip.name()), [&] { return !clip.isPlaying(); });
}

void Player::waitForReport()
{
    waitUntil("the report of the end", [&] { return hasReported(); });
}

void Player::press(Point point)
{
    checkTouch(point);
    m_session.press(m_finger = point);
    ++m_touches;
    wait(pressLength);
}

void Player::moveTo(Point goal, double stride)
{
    checkTouch(goal);
    Point start = m_finger;
    // At least one move is sent, even to where the finger already is. A way of 100 at a stride of
    // 30 takes 4 moves of 25.
    int moves = std::max(1, static_cast<int>(std::ceil(start.distanceTo(goal) / stride)));
    for (int move = 1; move <= moves; ++move) {
        // Reckoned from the start and not from the last point, so roundings do not add up and the
        // last move ends on the goal.
        m_session.move(m_finger = start + (goal - start) * (static_cast<double>(move) / moves));
        ++m_touches;
        wait(step);
    }
}

void Player::carry(const Node& heldPiece, Point goal)
{
    // Keeps the finger's offset from the piece's middle: held at (110, 100) with its middle at
    // (100, 100), a piece bound for (300, 200) needs the finger at (310, 200). The clamp keeps the
    // finger on the stage, where checkTouch wants it, so near a side the piece may stop short of
    // the goal.
    moveTo(areaOf(stage()).inflated(-1).clamp(goal + m_finger - centreOf(heldPiece)));
}

void Player::release()
{
    m_session.release(m_finger);
    ++m_touches;
    wait(pauseAfterTouch);
}

void Player::tap(Point point)
{
    press(point);
    release();
}

void Player::slide(Container& from, const Node& to, double stride)
{
    expectWellPlaced(to);
    press(from);
    moveTo(centreOf(to), stride);
    release();
}

void Player::drag(Container& piece, Point goal)
{
    // Keeps the piece alive while press runs the game, since carry still reads it afterwards.
    Ref<Container> held = share(piece);
    press(piece);
    carry(piece, goal);
    release();
}

void Player::drag(Container& piece, const Node& target)
{
    expectWellPlaced(target);
    drag(piece, centreOf(target));
}

void Player::makeMistake(const Callback& move)
{
    // Counted before the move, because the answer may sound while the move is still going on.
    int before = wrongSoundsHeard();
    move();
    waitUntil(
        "the answer to a wrong move", [&] { return wrongSoundsHeard() > before; }, 3s);
    expect(!isEnding(), "a wrong move ends the game");
}

Point Player::placeAwayFrom(const Node& piece, const std::vector<Clip*>& others) const
{
    constexpr double roomToGrow = 1.2;
    Rect box = piece.stageBounds();
    Point reach = Point{box.width, box.height} * (roomToGrow / 2);
    auto gapAt = [&](Point place) {
        double gap = Stage::widest;
        for (const Clip* other : others) {
            Rect obstacle = other->stageBounds();
            // From the place to the nearest point of the obstacle; zero when the place lies inside
            // it.
            Point away = obstacle.clamp(place) - place;
            // Boxes are apart as soon as one axis parts them, hence the larger of the two. A piece
            // of 100 x 60 has a reach of (60, 36); 80 to the right of an obstacle and level with
            // it, the gap is max(20, -36) = 20.
            gap = std::min(gap, std::max(std::abs(away.x) - reach.x, std::abs(away.y) - reach.y));
        }
        return gap;
    };
    // Of equally good places the first wins, which is the one nearest to the piece.
    Point best = std::ranges::max(probesOver(areaOf(stage()), box.centre()), {}, gapAt);
    expect(gapAt(best) > 0, "there is no place for a wrong drop");
    return best;
}

Player::Resting Player::restingOf(const Clip& piece)
{
    // A clip that is playing has no frame to come back to, so none is noted and the frame is not
    // compared later.
    return {piece.stageMatrix(), piece.isPlaying() ? std::nullopt : std::optional(piece.currentFrame())};
}

void Player::expectBackAtRest(const Clip& piece, const Resting& resting)
{
    if (resting.frame)
        waitForRest(piece);
    waitUntilSteady(fmt::format("the rest of \"{}\"", piece.name()), [&] { return piece.stageMatrix(); });
    Resting now = restingOf(piece);
    // Position, frame and then the whole pose are checked in turn, so that the message names what
    // differs.
    expect(isShown(piece) && now.pose.tx == resting.pose.tx && now.pose.ty == resting.pose.ty,
        fmt::format("\"{}\" does not go home", piece.name()));
    expect(!resting.frame || now.frame == resting.frame,
        fmt::format("\"{}\" goes home on frame {}, not on {} where it rested", piece.name(), piece.currentFrame(),
            resting.frame.value_or(0)));
    expect(now.pose == resting.pose,
        fmt::format(
            "\"{}\" goes home at another size or turn ({:.3f} {:.3f} {:.3f} {:.3f}, not {:.3f} {:.3f} {:.3f} {:.3f})",
            piece.name(), now.pose.a, now.pose.b, now.pose.c, now.pose.d, resting.pose.a, resting.pose.b,
            resting.pose.c, resting.pose.d));
}

void Player::dropAwayFrom(Clip& piece, const std::vector<Clip*>& others)
{
    // Must be noted before the drag moves the piece.
    Resting resting = restingOf(piece);
    drag(piece, placeAwayFrom(piece, others));
    expectBackAtRest(piece, resting);
}

void Player::miss(Clip& piece, const std::vector<Clip*>& targets)
{
    makeMistake([&] { dropAwayFrom(piece, targets); });
}

void Player::expectWellPlaced(const Node& dropPlace) const
{
    if (auto fault = dropPlaceMisplacement(stage(), dropPlace))
        throw PlayFailure(*fault);
}

std::vector<const Node*> Player::sceneWithout(std::string_view name) const
{
    std::vector<const Node*> parts;
    for (const auto& part : scene().childList()) {
        if (part->name() != name)
            parts.push_back(part.get());
    }
    return parts;
}

void Player::expectClearOfButtons(const Node& board) const
{
    if (auto fault = boardMisplacement(stage(), board))
        throw PlayFailure(*fault);
}

int Player::timesHeard(std::string_view partOfPath) const
{
    // One leading slash is dropped before the search.
    return countEvents(Journal::Kind::Sound, partOfPath.substr(partOfPath.starts_with('/') ? 1 : 0));
}

void Player::expect(bool condition, std::string_view failure) const
{
    if (!condition)
        throw PlayFailure(std::string(failure));
}

void Player::midway()
{
    // The observer is cleared before it runs, so it is called once even if it leads back here.
    if (Callback observer = std::exchange(onMidway, nullptr))
        observer();
}

void Player::progress(std::ptrdiff_t done, std::ptrdiff_t total)
{
    // With 5 in all, the third is the first to count as midway, since 6 >= 5 but 4 is not.
    if (done * 2 >= total)
        midway();
}

int Player::countEvents(Journal::Kind kind, std::string_view partOfName) const
{
    const auto& events = m_session.events();
    return static_cast<int>(std::count_if(events.begin() + static_cast<long>(std::min(m_firstEvent, events.size())),
        events.end(), [&](auto& event) { return kindOf(event) == kind && contains(event.name, partOfName); }));
}

Journal::Kind Player::kindOf(const Journal::Entry& event) const
{
    // Turned into a sound, such an entry counts in timesHeard and does not stop the play in
    // checkLog.
    bool isHeard = m_missingSounds == MissingSounds::CountAsHeard && event.name.starts_with("Sound Not Found");
    return isHeard ? Journal::Kind::Sound : event.kind;
}

void Player::checkTouch(Point point) const
{
    expect(!hasReported(), "the game ended before the player was done");
    if (!areaOf(stage()).contains(point))
        throw PlayFailure(fmt::format("the point ({:.0f}, {:.0f}) is off the stage", point.x, point.y));
}

void Player::checkHand()
{
    const auto* hands = stage().find<Container>(StageChild::hand);
    auto fault = hands && isShown(*hands) ? handMisplacement(stage(), *hands) : std::nullopt;
    if (!fault) {
        m_handAstraySince.reset();
        return;
    }
    // Keeps the moment when the hand was first found astray; one good look clears it, so only an
    // unbroken stretch of more than longestGlimpse fails.
    m_handAstraySince = m_handAstraySince.value_or(m_session.now());
    if (m_session.now() - *m_handAstraySince > longestGlimpse)
        throw PlayFailure(*fault);
}

void Player::checkLog()
{
    // Goes on from where the last call stopped, so each entry is passed once. An error throws
    // before the index moves on, so a later call meets it again.
    for (const auto& events = m_session.events(); m_checkedEvents < events.size(); ++m_checkedEvents)
        expect(kindOf(events[m_checkedEvents]) != Journal::Kind::Error, events[m_checkedEvents].name);
}

}
