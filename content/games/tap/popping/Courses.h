#pragma once

#include "kit/Art.h"
#include "kit/Motion.h"

namespace content::popping {

// The kinds of way that things travel round and round, always on screen and never across each other.
enum class Course {
    Lanes, // To and fro, one above the other.
    Air,   // A ring, high up.
    // These are a ring on the ground, seen from the side.
    Trail,
    Pond,
    Road,
    Rails,
};

// The middle of the ring of `Course::Air`, where nothing flies.
inline constexpr Point airCentre{0, -40};

bool isAloft(Course);
// The picture in the size and the place for its lap. The origin, which the hand points at, is on its body.
Art fittedFor(Course, const Art&, double height);
// The way of one of `count` travellers as a loop, never much faster than `pace` units a second. It is flipped to face
// where it goes, and so should be drawn facing right.
Motion lapOf(Course, int traveller, int count, double pace);
// What is to be seen of the course itself.
Art trackOf(Course);
// What spectators sit on, behind a course on the ground: a grandstand for traffic, and else a wooden lookout.
Art standOf(Course, int seats, Color);
std::vector<Point> seatsOnStand(int count);

}
