#pragma once

#include "Activities_files/skeleton/Children.h"
#include "Activities_files/skeleton/Names.h"
#include "playtest/Games.h"
#include "runtime/Clip.h"

namespace plinkwood {

class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the path of every praise word holds.
inline constexpr auto praiseWord = "/yoWords/";

// The eyes and the finger with which a script plays the running game. It may read the display tree, but it acts only
// by touches at stage points. Whatever goes wrong, a logged error included, throws a PlayFailure.
class Player {
public:
    // The time between two moves of the finger, and the step in which time passes.
    static constexpr Millis step{17};
    // In stage units a move.
    static constexpr double usualStride = 24;

    // For an app that has lost its sounds on purpose, the complaint about a sound can count as hearing it.
    enum class MissingSounds { Fail, CountAsHeard };

    // The game must be on show.
    explicit Player(Session&, MissingSounds = MissingSounds::Fail);

    Session& session() const { return m_session; }
    Stage& stage() const { return m_session.stage(); }
    const GameEntry& entry() const { return m_entry; }
    int n() const { return std::atoi(m_entry.activity_num.c_str()); }
    Clip& root() const { return *m_root; }
    Clip& scene() const { return root().require("mainAct"); }
    // The scene's child of that name.
    Clip& child(std::string_view name) const { return scene().require(name); }
    // The scene's own children but those of the given name.
    std::vector<const Node*> sceneWithout(std::string_view name) const;
    // The engine's hand, whose position is a stage point.
    Clip& hand() const;
    bool isHandShown() const { return isShown(hand()); }
    // The player's own chance, apart from the app's.
    Random& random() { return m_random; }

    // Whether the game has hidden Back or has reported its end.
    bool isEnding() const;
    bool hasReported() const;
    // Whether the node and all its ancestors are visible, and it is on the stage.
    static bool isShown(const Node&);
    static Point centreOf(const Node& node) { return node.stageBounds().centre(); }

    // The stage point nearest to the container's middle at which a touch reaches it. Fails when too little of it can
    // be reached for a child to hit it: it is covered, hidden, untouchable or off the stage; and when any of what it
    // shows lies off the stage or where a banner may come, or comes near Back or Next (see `misplacement`).
    Point touchPoint(Container&) const;
    std::optional<Point> findTouchPoint(Container&) const;
    // Whether a touch at the point goes to the container or to something inside it.
    bool reaches(Point, const Container&) const;

    void wait(Millis);
    // Fails with "<what> never happens" when the time runs out.
    void waitUntil(std::string_view what, const std::function<bool()>&, Millis longest = 20s);
    void waitForRest(const Clip&);
    // Until what `read` gives is the same at two steps running.
    template<typename Read>
    void waitUntilSteady(std::string_view what, Read read)
    {
        std::optional<decltype(read())> last;
        waitUntil(what, [&] {
            auto now = read();
            return std::exchange(last, now) == now;
        });
    }
    void waitForReport();

    // Each of these takes a moment. Points must lie on the stage, and the game must not have reported its end.
    void press(Point);
    void press(Container& container) { press(touchPoint(container)); }
    // In a straight line, by at most `stride` stage units a move.
    void moveTo(Point, double stride = usualStride);
    // Moves the finger so that the middle of the piece that it holds comes to the point.
    void carry(const Node& heldPiece, Point);
    void release();
    void tap(Point);
    void tap(Container& container) { tap(touchPoint(container)); }
    // From the one to the middle of the other, with nothing in hand. The other must be well placed for a drop.
    void slide(Container& from, const Node& to, double stride = usualStride);
    void drag(Container& piece, Point);
    // The target must be well placed for a drop (see `expectWellPlaced`).
    void drag(Container& piece, const Node& target);
    Point finger() const { return m_finger; }
    // How many times the finger has pressed, moved or let go so far.
    int touches() const { return m_touches; }

    // How a piece rests before it is lifted: where it lies, how large and turned, and on which frame, unless it plays.
    struct Resting {
        Matrix pose;
        std::optional<int> frame;
    };
    static Resting restingOf(const Clip& piece);
    // After a refused drop: fails unless the piece is on show as it rested, so that it does not look chosen still. A
    // piece that rested still may first play its way back.
    void expectBackAtRest(const Clip& piece, const Resting&);

    // Makes a wrong move, and fails unless the game answers with its wrong sound and goes on.
    void makeMistake(const Callback& move);
    // A stage point to which the piece can be dragged so that its box, even when it grows, meets none of the others'.
    Point placeAwayFrom(const Node& piece, const std::vector<Clip*>& others) const;
    // Drops the piece at such a point, and fails unless it goes home.
    void dropAwayFrom(Clip& piece, const std::vector<Clip*>& others);
    // The same, as a mistake.
    void miss(Clip& piece, const std::vector<Clip*>& targets);
    // How often a sound whose path contains the text has started since the game did.
    int timesHeard(std::string_view partOfPath) const;
    int rightSoundsHeard() const { return timesHeard(m_entry.right_sound); }
    int wrongSoundsHeard() const { return timesHeard(m_entry.wrong_sound); }
    void expect(bool condition, std::string_view failure) const;
    // Fails when what a piece is dropped on, or picked from, lies partly off the stage or comes near Back or Next.
    void expectWellPlaced(const Node& dropPlace) const;
    // Fails when what the board draws comes near Back or Next (see `boardMisplacement`).
    void expectClearOfButtons(const Node& board) const;

    // The moment at which the contact sheet takes the game's middle picture. Only the first call counts.
    void midway();
    // The same, for a loop: when about half of the moves are made.
    void progress(std::ptrdiff_t done, std::ptrdiff_t total);

    // For whoever runs the script.
    Callback onMidway;
    Callback afterStep;

private:
    int countEvents(Journal::Kind, std::string_view partOfName) const;
    Journal::Kind kindOf(const Journal::Entry&) const;
    void checkTouch(Point) const;
    // The hand that shows a move must lie wholly on the stage, but for a glimpse.
    void checkHand();
    void checkLog();

    Session& m_session;
    MissingSounds m_missingSounds;
    GameEntry m_entry;
    Ref<Clip> m_root;
    Ref<Node> m_backButton;
    Random m_random;
    Point m_finger;
    int m_touches = 0;
    std::size_t m_firstEvent;
    std::size_t m_checkedEvents = 0;
    std::optional<Millis> m_handAstraySince;
};

}
