/*
 * Builds animations as lists of poses at numbered frames and works out the poses in between. A
 * motion starts with one key at frame 1, and `to`, `wait` and `then` append later ones. A key's
 * ease shapes the stretch from it to the next key, where `poseAt` blends the two. The ready-made
 * motions at the end are short chains of these calls, with `lasting` stretching or squeezing some
 * to the wanted length.
 */
#include "kit/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

double bounced(double time)
{
    // Parabolas of equal width that meet at the value 1, so the lowest one is the right one at any
    // time. At 0.5 the second gives about 0.766: the fall has landed once and sprung back.
    const auto arch = [time](double middle, double lowest) { return 7.5625 * std::pow(time - middle, 2) + lowest; };
    return std::min({arch(0, 0), arch(1.5 / 2.75, 0.75), arch(2.25 / 2.75, 0.9375), arch(2.625 / 2.75, 0.984375)});
}

double eased(Ease ease, double time)
{
    constexpr double overshoot = 1.70158;
    const double left = 1 - time;
    switch (ease) {
    case Ease::Hold:
        return 0;
    case Ease::Linear:
        return time;
    case Ease::In:
        return time * time;
    case Ease::Out:
        return 1 - left * left;
    case Ease::InOut:
        return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
    case Ease::Back:
        // Goes past the target, to about 1.1 near time 0.58, and comes back to 1.
        return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::Bounce:
        return bounced(time);
    case Ease::Elastic:
        // Swings around the target and ends within 0.0005 of it. The remainder does not show, as
        // `poseAt` takes the next key's own pose from its frame on.
        return 1 - std::pow(2, -10 * time) * std::cos(time * 2 * std::numbers::pi / 0.3);
    }
    return time;
}

Pose blend(const Pose& from, const Pose& to, double amount)
{
    // Blends the products of the scales, leaving the common scale at 1. Going from `scale` 2 to
    // `scaleX` 2 thus stays 2 wide, where blending the factors apart would swell to 2.25. The
    // amount may exceed 1 when an ease overshoots.
    return {between(from.at, to.at, amount), 1, std::lerp(from.scale * from.scaleX, to.scale * to.scaleX, amount),
        std::lerp(from.scale * from.scaleY, to.scale * to.scaleY, amount), std::lerp(from.turn, to.turn, amount),
        std::lerp(from.alpha, to.alpha, amount)};
}

Motion thereAndBack(Pose there, int frames)
{
    return Motion().to(frames / 2, there).to(frames - frames / 2, {});
}

Motion toAndFro(Pose one, Pose other, int frames)
{
    // The numbers are only proportions, large so that rounding hardly matters: for 40 frames the
    // keys at 1, 101, 301 and 401 land on 1, 11, 31 and 41.
    return Motion().to(100, one, Ease::Out).to(200, other).to(100, {}, Ease::In).lasting(frames + 1);
}

}

Transform Pose::transform() const
{
    // Scaling comes first, so it follows the figure's own axes, and moving last, so neither scale
    // nor turn shifts the position.
    return Transform::scale(scale * scaleX, scale * scaleY).then(Transform::turn(turn)).then(Transform::move(at));
}

Pose Pose::with(const Pose& change) const
{
    return {at + change.at, scale * change.scale, scaleX * change.scaleX, scaleY * change.scaleY, turn + change.turn,
        alpha * change.alpha};
}

Pose poseAt(const std::vector<Key>& keys, int frame)
{
    // The first key after the frame. The keys must be in order and not empty; before the first and
    // after the last, the nearest pose holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->pose;
    const auto& key = *std::prev(next);
    if (next == keys.end())
        return key.pose;
    return blend(key.pose, next->pose, eased(key.ease, 1.0 * (frame - key.frame) / (next->frame - key.frame)));
}

Motion::Motion(Pose start)
    : m_keys{{1, start}}
{
}

Motion& Motion::to(int frames, Pose pose, Ease ease)
{
    // The ease belongs to the key that the stretch starts from, so it goes to the one before the
    // new key.
    m_keys.back().ease = ease;
    m_keys.push_back({this->frames() + std::max(frames, 1), pose});
    return *this;
}

Motion& Motion::wait(int frames)
{
    return frames > 0 ? to(frames, m_keys.back().pose, Ease::Hold) : *this;
}

Motion& Motion::then(const Motion& next)
{
    const auto nextKeys = next.keys();
    // Taken before the loop, as every added key lengthens the motion. The other motion's frame 1
    // comes right after this one's last frame, with no blending between them.
    const int shift = frames();
    for (const auto& key : nextKeys)
        m_keys.push_back({key.frame + shift, key.pose, key.ease});
    return *this;
}

Motion Motion::delayed(int frames) const
{
    // A delay of 10 holds the first pose on frames 1 to 10, and the motion itself begins on frame
    // 11.
    return frames > 0 ? Motion(m_keys.front().pose).wait(frames - 1).then(*this) : *this;
}

Motion Motion::repeated(int times) const
{
    Motion result = *this;
    for (int time = 1; time < times; ++time)
        result.then(*this);
    return result;
}

Motion Motion::lasting(int length) const
{
    Motion result;
    result.m_keys.clear();
    const double pace = (length - 1.0) / std::max(frames() - 1, 1);
    for (auto key : m_keys) {
        key.frame = 1 + static_cast<int>(std::lround((key.frame - 1) * pace));
        // Squeezing can round two keys to one frame. The later one wins, so frames keep rising and
        // `poseAt` never divides by zero.
        if (!result.m_keys.empty() && result.frames() == key.frame)
            result.m_keys.pop_back();
        result.m_keys.push_back(key);
    }
    return result;
}

namespace motion {

// Never quite nothing: a child without a size cannot be given one again.
constexpr double speck = 0.02;

Motion popIn(int frames)
{
    return Motion({.scale = speck}).to(frames, {}, Ease::Back);
}

Motion fadeIn(int frames)
{
    return Motion({.alpha = 0}).to(frames, {}, Ease::Linear);
}

Motion slideIn(Point from, int frames)
{
    return Motion({.at = from}).to(frames, {}, Ease::Out);
}

Motion dropIn(double height, int frames)
{
    return Motion({.at = {0, -height}}).to(frames, {}, Ease::Bounce);
}

Motion popOut(int frames)
{
    return Motion().to(frames / 3, {.scale = 1.15}).to(frames - frames / 3, {.scale = speck, .alpha = 0}, Ease::In);
}

Motion fadeOut(int frames)
{
    return Motion().to(frames, {.alpha = 0}, Ease::Linear);
}

Motion slideBy(Point offset, int frames, Ease ease)
{
    return Motion().to(frames, {.at = offset}, ease);
}

Motion leapBy(Point offset, double height, int frames)
{
    Motion leap;
    for (int frame = 1; frame <= frames; ++frame) {
        const double time = 1.0 * frame / frames;
        // The parabola 4t(1 - t) is 0 at both ends and 1 halfway, so the leap peaks at `height`.
        // One key for each frame traces the arc with straight steps.
        leap.to(1, {.at = offset * time - Point{0, 4 * height * time * (1 - time)}}, Ease::Linear);
    }
    return leap;
}

Motion travel(const std::vector<Point>& points, int frames)
{
    constexpr double stepsPerUnit = 100;
    Motion way({.at = points.at(0)});
    for (size_t index = 1; index < points.size(); ++index) {
        // Steps in proportion to distance give an even speed: legs of 30 and 10 units take 30 and
        // 10 of 40 frames.
        const auto steps = static_cast<int>(stepsPerUnit * distance(points[index - 1], points[index]));
        way.to(steps, {.at = points[index]}, Ease::Linear);
    }
    return way.lasting(frames + 1);
}

Motion spin(int frames, double degrees)
{
    return Motion().to(frames, {.turn = degrees}, Ease::Linear);
}

Motion bounce(double height, int frames)
{
    return Motion().to(frames / 2, {.at = {0, -height}}, Ease::Out).to(frames - frames / 2, {}, Ease::In);
}

Motion bob(double height, int frames)
{
    return thereAndBack({.at = {0, -height}}, frames);
}

Motion drift(Point reach, int frames)
{
    return toAndFro({.at = reach}, {.at = -reach}, frames);
}

Motion shake(double reach, int frames)
{
    // Each run starts and ends at rest, so the second joins on without a jump.
    return drift({reach, 0}).repeated(2).lasting(frames + 1);
}

Motion wiggle(double degrees, int frames)
{
    return sway(degrees).repeated(2).lasting(frames + 1);
}

Motion sway(double degrees, int frames)
{
    return toAndFro({.turn = degrees}, {.turn = -degrees}, frames);
}

Motion pulse(double scale, int frames)
{
    return thereAndBack({.scale = scale}, frames);
}

Motion squash(double amount, int frames)
{
    // With 0.2 it goes to 1.2 wide and 0.8 high, then back past rest to 0.9 and 1.1.
    return toAndFro(
        {.scaleX = 1 + amount, .scaleY = 1 - amount}, {.scaleX = 1 - amount / 2, .scaleY = 1 + amount / 2}, frames);
}

Motion blink(double lowestAlpha, int frames)
{
    return thereAndBack({.alpha = lowestAlpha}, frames);
}

Motion cheer(double height)
{
    constexpr double lean = 7;
    return Motion()
        .to(6, {.at = {0, -height}, .turn = -lean}, Ease::Out)
        .to(6, {}, Ease::In)
        .to(6, {.at = {0, -height}, .turn = lean}, Ease::Out)
        .to(6, {}, Ease::In);
}

}

}
