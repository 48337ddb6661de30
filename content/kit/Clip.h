#pragma once

#include "kit/Art.h"
#include "kit/Motion.h"

#include <deque>
#include <map>
#include <string>

namespace content {

class Clip;
struct Button;

enum class Align { Left, Centre, Right };

// A text field. Its origin is its top-left corner; see `Child::centredOn`.
struct Text {
    Size size;
    std::string text;
    // A family of the fonts movie.
    std::string font;
    double fontSize = 24;
    Color color = palette::ink;
    Align align = Align::Centre;
    bool wrap = false;
};

// Whatever a clip can hold: art, a clip, a text field or a button all convert to it. Unchangeable and cheap to copy.
class Symbol {
public:
    Symbol(Art);
    Symbol(Clip);
    Symbol(Text);
    Symbol(Button);

    // Each is null unless the symbol is of that kind.
    const Art* art() const { return m_art.get(); }
    const Clip* clip() const { return m_clip.get(); }
    const Text* text() const { return m_text.get(); }
    const Button* button() const { return m_button.get(); }

    // As it first appears.
    Rect bounds() const;

private:
    std::shared_ptr<const Art> m_art;
    std::shared_ptr<const Clip> m_clip;
    std::shared_ptr<const Text> m_text;
    std::shared_ptr<const Button> m_button;
};

struct Button {
    Symbol up;
    Symbol over;
    Symbol down;
};

// The least width and height of what a child must touch.
inline constexpr double fingerSize = 96;
// The same for pixel cells, colouring regions, path widths and piano keys.
inline constexpr double fineFingerSize = 56;

// A symbol's place in a clip. It is one object for the app through all its frames.
class Child {
public:
    Child(std::string name, Symbol);

    // Where and how it rests. Scaling and turning are about the symbol's origin.
    Child& at(Point);
    Child& at(Number auto x, Number auto y) { return at({x, y}); }
    // Puts the middle of its bounds, rather than its origin, on the point.
    Child& centredOn(Point);
    Child& scaled(double factor);
    Child& scaled(double x, double y);
    Child& turned(double degrees);

    // The frames in which it exists; all of them unless told.
    Child& during(int firstFrame, int lastFrame);
    Child& on(int frame) { return during(frame, frame); }
    Child& from(int frame) { return during(frame, 0); }

    // Lays a motion on the parent's timeline; call again for later ones. Before its start the first pose holds.
    // The app overrides this once it moves the child itself: for a piece that idles, use `looping` inside it.
    Child& play(const Motion&, int startFrame = 1);

    Child& untouchable();
    // Invisible until the app shows it. It is still measured.
    Child& hidden();

    // Rules for the build to check, with the child and its parents at rest.
    // It is large enough, in the middle of the stage and clear of the buttons and the banner.
    Child& touchTarget(double leastSize = fingerSize);
    // Its box, at rest or held (on frame 2), does not touch that of this sibling. May be said several times.
    Child& apartFrom(std::string siblingName);

    struct Traits {
        int firstFrame = 1;
        // 0 means the parent's last.
        int lastFrame = 0;
        bool untouchable = false;
        bool hidden = false;
        // 0 when it is no touch target.
        double leastSize = 0;
        std::vector<std::string> apartFrom;
    };

    const std::string& name() const { return m_name; }
    const Symbol& symbol() const { return m_symbol; }
    const Traits& traits() const { return m_traits; }
    const Pose& rest() const { return m_rest; }
    // At least one, with the resting pose worked in.
    std::vector<Key> keys() const;
    bool existsAt(int frame) const;
    // At rest, in the parent's units.
    Rect bounds() const;

private:
    std::string m_name;
    Symbol m_symbol;
    Traits m_traits;
    Pose m_rest;
    std::map<int, Key> m_motion;
};

// A timeline with children, lowest first. It plays and loops unless it is told to stop, and is as long as its last
// key, span, label or action. It is a value: adding it to another clip takes a copy.
//
//     Clip egg;
//     egg.add(shell).during(1, 12).play(motion::wiggle(8, 11));
//     egg.add("chick", chick).from(13).at(0, -20).play(motion::popIn(), 13);
//     egg.stopAt(1).label(13, "open").stopAtEnd().solid();
//
// Still art is drawn fastest as one merged `Art`, not as many children.
class Clip {
public:
    // The reference lasts as long as this clip.
    Child& add(Symbol);
    // Named art becomes a solid clip of one frame, since the app takes named children for clips.
    Child& add(std::string name, Symbol);
    // An empty, untouchable child that marks a place or switches a mode on.
    Child& mark(std::string name, Point = {});

    // Makes it at least that long.
    Clip& lasts(int frames);
    Clip& label(int frame, std::string name);
    // It stops on playing into that frame, or on starting there. The app can play it on from there.
    Clip& stopAt(int frame);
    // On whichever frame turns out to be the last.
    Clip& stopAtEnd();
    // On reaching `frame` it plays on at `next`.
    Clip& jump(int frame, int next);
    // It is drawn, hit and measured only inside the path.
    Clip& mask(Path);
    // It takes the touches on its children itself. Otherwise the innermost clip under the finger is the target.
    Clip& solid();
    // Adds a transparent lowest child, so that the app measures exactly this box. The build checks that nothing sticks
    // out of it on the first frame. Unless told, a touch on it where nothing is drawn counts as one on the clip.
    enum class FrameTouches { Taken, PassedOn };
    Clip& framedBy(const Rect&, FrameTouches = FrameTouches::Taken);

    struct Traits {
        std::map<int, std::string> labels;
        Path mask;
        bool solid = false;
        std::optional<Rect> frame;
    };

    int frames() const;
    const std::deque<Child>& children() const { return m_children; }
    const Traits& traits() const { return m_traits; }
    // By frame: the frame to play on at, or 0 to stop.
    std::map<int, int> actions() const;
    // The lowest child of that name; throws when there is none.
    const Child& child(const std::string& name) const;
    Child& child(const std::string& name);
    // As the app measures it: with hidden and transparent children, each on its own first frame.
    Rect bounds(int frame = 1) const;

private:
    std::deque<Child> m_children;
    Traits m_traits;
    std::map<int, int> m_actions;
    int m_leastFrames = 1;
    bool m_stopsAtEnd = false;
};

// Solid clips for the common cases.

Clip still(Symbol);
// One look per frame. It stands on whichever the app goes to, at first on the first.
Clip looks(const std::vector<Symbol>&);
// Each look for `framesEach` frames, round and round.
Clip flipbook(const std::vector<Symbol>&, int framesEach);
Clip looping(Symbol, const Motion&);
// Plays at once and stays on its last frame.
Clip playingOnce(Symbol, const Motion&);
// Stops on its first frame and on its last: for a clip that the app sets going with `play`.
Clip onCue(Symbol, const Motion&);

}
