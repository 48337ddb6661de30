#pragma once

#include "kit/Scene.h"

// What the games share in which things are brought to their places.

namespace content::placing {

// Opaque, so that fences and trees do not show through.
inline constexpr Color shadowColor = rgb(0x6f6788);

// The tray along the bottom of the stage, on which the pieces wait.
struct Tray {
    static constexpr Point centre{0, 268};

    int count;

    double step() const;
    // What a waiting piece is fitted into.
    Size room() const { return {step() - 14, 122}; }
    // It lies where it is shown, as do the homes.
    Art art() const;
    std::vector<Point> homes() const;
    // A piece as it waits, centred on the origin: shrunk to its share of the tray, but easy to hit.
    Art waiting(const Art& piece) const;

    // The point by which a thing is held that grows to its full size in the hand, given the thing in its place: its
    // middle, or as much higher up as keeps it from reaching that place while it is still on the tray.
    static Point gripOn(const Art& placed);
    // Such a thing's two looks: waiting, and at its full size around that point.
    Clip pieceFor(const Art& placed) const;
    // Numbers along the tray's edge, for pieces that must go in turn.
    static Art turnsAbove(const std::vector<Point>& homes);
};

// A piece shrunk into the room and centred on the origin, with an edge that shows on cream. If it is several things in
// a row, such as wheels, they move close together.
Art packed(const Art& piece, Size room);
// Marks the empty place of a thing: a faint picture of it with a dashed edge.
Art ghostOf(const Art&);
// Drops the last little way into its place, once.
Clip settling(const Art&);
// Hearts that rise from the origin and fade, once.
Clip risingHearts();
// Falls over the whole stage once, in about three seconds.
Clip confetti();
// For a clip that the app keeps hidden on its first frame, and plays at the end: the show and the confetti only begin
// then. It stops after that many frames, but what is inside plays on.
Clip finaleOf(const Clip& show, int frames = 3);
// One lamp of a pair of traffic lights. It is out on its first frame.
Clip signalLamp(Color);

// Tells when it is the turn of a piece, on the piece and on its place alike.
Art turnBadge(int number, double radius = 22);

// Adds a piece with its resting and its held look. A piece that is dropped out of turn goes home still in the latter,
// so in an ordered game both must fit there.
void addPiece(Scene&, int number, Point home, Clip looks, std::string_view targetEnding = "Target");
// Adds the clip that the app plays at the end.
void addFinale(Scene&, Clip finale);

// Such as "o3Target".
std::string pieceName(int number, std::string_view ending = {});

}
