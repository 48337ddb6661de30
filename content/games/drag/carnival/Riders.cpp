/*
 * Dresses pets as riders, puts them into seats and sets up what the carnival drag games share.
 * ridersOf settles each rider's colour, which then marks its bow tie and its ghost, and callers
 * pass it on to the seat. The seated forms stack back, rider and front, so the front of the seat
 * hides what it overlaps.
 */
#include "games/drag/carnival/Riders.h"

#include "games/cast/Pets.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

namespace content::fair {

using namespace sketch;

namespace {

Art bowTie(Color color)
{
    // One wing points at the origin, its mirror image makes the other, and the knot covers the
    // tips.
    const auto wing = outlined(roundedPolygon({{0, 0}, {84, -44}, {84, 44}}, 16), color, palette::white, 7);
    return (mirrored(wing) + disc({}, 20, color.darker(0.15))).moved(Pet::neck + Point{0, 18});
}

Clip seated(Symbol rider, const Seat& seat)
{
    Clip clip;
    clip.add(seat.back);
    clip.add(std::move(rider));
    if (!seat.front.isEmpty())
        clip.add(seat.front);
    return clip.solid();
}

}

Art Rider::art(Mood mood) const
{
    return (pet(species).art(mood) + bowTie(color)).scaled(scale);
}

Clip Rider::waiting() const
{
    Clip clip;
    clip.add(pet(species).idle()).scaled(scale);
    clip.add(bowTie(color).scaled(scale));
    return clip.solid();
}

Clip Rider::awaitedIn(const Seat& seat) const
{
    const auto whole = art();
    const auto edge = line(dashed(outerOutline(whole), 9, 9), color.darker(0.25), 4);
    return seated(tinted(whole, color.lighter(0.55), 0.74) + edge, seat);
}

Clip Rider::landingIn(const Seat& seat) const
{
    // The drop fills frames 1 to 18 and the idling rider takes over on 19, so the seat is never
    // empty in between.
    constexpr int landingFrames = 18;
    Clip rider;
    rider.add(art(Mood::Happy)).during(1, landingFrames).play(motion::dropIn(50, 12));
    rider.add(idling(art(Mood::Happy), color.red())).from(landingFrames + 1);
    Clip clip = seated(rider.stopAtEnd(), seat);
    // Added after the seat, so the stars lie over its front.
    clip.add(starBurst(110)).at(0, -70);
    return clip;
}

Clip Rider::cheeringIn(const Seat& seat) const
{
    return seated(looping(art(Mood::Happy), motion::bounce(18, 10 + color.red() % 3 * 2)), seat);
}

Art Rider::sittingIn(const Seat& seat) const
{
    return seat.back + art(Mood::Happy) + seat.front;
}

std::vector<Rider> ridersOf(const std::vector<std::string>& species, double scale)
{
    using namespace palette;
    // A child would put the green frog on the green seat, whatever its tie says.
    const std::map<std::string, Color> ownColors{{"frog", leaf}, {"pig", pink}, {"hippo", violet}, {"bimble", violet},
        {"elephant", sky}, {"lion", sun}, {"tiger", sun}, {"fox", coral}};
    std::vector spare{coral, sky, sun, violet, leaf, pink};
    // Own colours leave the spare list before anybody is served, so the order of the names cannot
    // cause a clash. With pig, frog, bear and cat, pink and leaf go, then bear gets coral and cat
    // gets sky. Lion and tiger both own sun, and hippo and bimble violet, so colours differ only
    // in a cast without such a pair.
    for (const auto& name : species) {
        if (ownColors.contains(name))
            std::erase(spare, ownColors.at(name));
    }
    std::vector<Rider> riders;
    size_t handedOut = 0;
    for (const auto& name : species)
        riders.push_back({name, ownColors.contains(name) ? ownColors.at(name) : spare.at(handedOut++), scale});
    return riders;
}

Game dragGame(std::string className, std::string instruction, Backdrop backdrop, std::vector<std::string> cast)
{
    // Fields are initialised in order, so the cast is counted before the last one moves it away.
    return {
        .className = std::move(className),
        .n = static_cast<int>(cast.size()),
        .instruction = std::move(instruction),
        .backdrop = backdrop,
        .hand = Hand::Drag,
        .sounds = {.right = "CommonSounds/Sfx/SfxWindChime4.mp3",
            .wrong = "CommonSounds/emotions/UhohLady1.mp3",
            .others = {"CommonSounds/Sfx/SfxBeep3.mp3"}},
        .cast = std::move(cast),
    };
}

Clip shadowTarget(const Art& thing, Color shadow)
{
    Clip found = playingOnce(thing, motion::bounce(26, 10));
    found.add(starBurst(thing.height() * 0.7));
    return looks({silhouette(thing, shadow), found});
}

}
