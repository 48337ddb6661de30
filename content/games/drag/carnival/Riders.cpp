#include "games/drag/carnival/Riders.h"

#include "games/cast/Pets.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

namespace content::fair {

using namespace sketch;

namespace {

Art bowTie(Color color)
{
    auto const wing = outlined(roundedPolygon({{0, 0}, {84, -44}, {84, 44}}, 16), color, palette::white, 7);
    return (mirrored(wing) + disc({}, 20, color.darker(0.15))).moved(Pet::neck + Point{0, 18});
}

Clip seated(Symbol rider, Seat const& seat)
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

Clip Rider::awaitedIn(Seat const& seat) const
{
    auto const pale = tinted(art(), palette::white, 0.62);
    return seated(looping(rim(pale, 4, color) + pale, Motion({.alpha = 0.8})), seat);
}

Clip Rider::landingIn(Seat const& seat) const
{
    constexpr int landingFrames = 18;
    Clip rider;
    rider.add(art(Mood::Happy)).during(1, landingFrames).play(motion::dropIn(50, 12));
    rider.add(idling(art(Mood::Happy), color.red())).from(landingFrames + 1);
    Clip clip = seated(rider.stopAtEnd(), seat);
    clip.add(starBurst(110)).at(0, -70);
    return clip;
}

Clip Rider::cheeringIn(Seat const& seat) const
{
    return seated(looping(art(Mood::Happy), motion::bounce(18, 10 + color.red() % 3 * 2)), seat);
}

Art Rider::sittingIn(Seat const& seat) const
{
    return seat.back + art(Mood::Happy) + seat.front;
}

std::vector<Rider> ridersOf(std::vector<std::string> const& species, Level const& level)
{
    using namespace palette;
    constexpr std::array colors{coral, sky, sun, violet, leaf, pink};
    size_t const first = level.index;
    std::vector<Rider> riders;
    for (auto const& name : species)
        riders.push_back({name, colors[(first + riders.size()) % colors.size()]});
    return riders;
}

Game dragGame(std::string className, std::string instruction, Backdrop backdrop, std::vector<std::string> cast)
{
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

Clip shadowTarget(Art const& thing, Color shadow)
{
    Clip found = playingOnce(thing, motion::bounce(26, 10));
    found.add(starBurst(thing.height() * 0.7));
    return looks({silhouette(thing, shadow), found});
}

}
