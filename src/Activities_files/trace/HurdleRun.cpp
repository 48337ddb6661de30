/*
 * The run is a frame loop that exists only while the runner moves. start lays the scene and calls
 * run; gameLoop then scrolls the strips and lets the subclass check contacts. Those checks only
 * set flags, and the next pass of the loop acts on them by standing still or finishing. A tap
 * reaches onClick, which restarts the loop and plays the jump.
 */
#include "Activities_files/trace/HurdleRun.h"

#include "Activities_files/trace/Strips.h"
#include "core/PlatformAccess.h"
#include "platform/Platform.h"

namespace plinkwood {

namespace {

constexpr double stripOverlap = 3;

}

HurdleRun::HurdleRun(Stage& stage, std::string voiceCode, Pace pace)
    : ActivityBase(stage, std::move(voiceCode))
    , m_pace(pace)
{
}

void HurdleRun::start()
{
    Background_setup();

    placePlayer();
    placeBar();
    m_speed = contains(thePlatform().device->facts().os, "iPad") ? m_pace.speedOnIPad : m_pace.speed;
    // The order matters: onStageClick may clear the pause that onClick then tests.
    input().on(stage(), Touch::Tap, [this] {
        onStageClick();
        onClick();
    });
    run();

    hand().show();
    hand().placeLoader({width() / 2, 0.4 * height()});
}

void HurdleRun::placePlayer()
{
    m_player = &root().require("player");
    scalingheight(player(), 0.45);
    player().setPosition({0.3 * width(), 0.65 * height()});
    player().gotoAndStop(Running);
}

void HurdleRun::placeBar()
{
    Clip& bar = root().require("cmpBar");
    bar.gotoAndStop(1);
    m_loadingBar = &bar.require("loadingBar");
    m_loadingBar->gotoAndStop(1);
    scalingheight(bar, 0.05);
    bar.setPosition({0.8 * width(), 0.08 * height()});
}

Clip& HurdleRun::addStrip(std::string_view name, double x)
{
    // Being in m_strips is what makes gameLoop scroll a strip.
    return *m_strips.emplace_back(&layStrip(root(), name, x));
}

Clip& HurdleRun::addStripAfter(const Clip& previous, std::string_view name)
{
    // After a strip at 0 that is 1000 wide, the next starts at 997, so no gap shows at the seam.
    return addStrip(name, previous.x() + previous.width() - stripOverlap);
}

void HurdleRun::run()
{
    // Taps call this during the run too, and a second loop would move the strips twice a frame.
    if (!m_loop.isActive())
        m_loop = input().everyFrame([this] { gameLoop(); });
}

void HurdleRun::gameLoop()
{
    // Tested before the pause, since the hurdle that ends the course sets both flags. As stand
    // cancels the loop, finish is reached once.
    if (m_isEndScreen) {
        stand();
        celebrate();
        finish({.praiseAfter = 400ms, .reportAfter = 1500ms});
    } else if (m_isPaused) {
        stand();
        // From here on the stop is known by the inactive loop alone, and the next tap finds no
        // pause in its way.
        m_isPaused = false;
    } else {
        for (Clip* strip : m_strips)
            strip->setX(strip->x() - m_speed);
        moveSkyline(root(), m_speed);
        checkContacts();
    }
}

void HurdleRun::stand()
{
    m_loop.cancel();
    // A jump still playing would otherwise end by putting the standing runner back on Running.
    m_landing.cancel();
    player().gotoAndStop(Standing);
    player().require("mc").play();
}

void HurdleRun::onStageClick()
{
    // Before the first tap that starts or continues the run, a pause stands. After it, a tap
    // between the hit and the next frame lets the runner go on without stopping.
    if (m_tapsCancelPause)
        m_isPaused = false;
}

void HurdleRun::onClick()
{
    // A tap in mid-jump starts no second jump, though onStageClick has already heard it.
    if (m_landing.isActive())
        return;
    hand().hide();
    if (m_isEndScreen)
        return;
    if (!m_isPaused) {
        run();
        m_tapsCancelPause = true;
    }

    player().gotoAndStop(Jumping);
    playEffect("CommonSounds/Brushing&Cleaning/Cartoon Jump- 1st edited.mp3");
    m_landing = playToEnd(input(), player().require("mc"), [this] { player().gotoAndStop(Running); });
}

bool HurdleRun::touchesAnew(const Clip& thing, const Node& box)
{
    // Things that don't overlap yet are not recorded, so they are tested again in the next frame.
    // The box may be a part of the thing, as with a hurdle's hitarea, but it is the thing that is
    // remembered.
    if (std::ranges::count(m_touched, &thing) > 0 || !box.overlaps(player()))
        return false;
    m_touched.push_back(&thing);
    return true;
}

std::vector<Clip*> HurdleRun::newlyTouched(const Clip& strip, std::string_view kind)
{
    std::vector<Clip*> touched;
    for (Clip* thing : strip.clipsContaining(kind)) {
        if (touchesAnew(*thing, *thing))
            touched.push_back(thing);
    }
    return touched;
}

bool HurdleRun::checkForHurdleCollision(const Clip& strip)
{
    for (Clip* hurdle : strip.clipsContaining("hurdle")) {
        if (touchesAnew(*hurdle, hurdle->require("hitarea"))) {
            m_isPaused = true;
            // A second hurdle touched in the same frame is not recorded and can still count later.
            return true;
        }
    }
    return false;
}

void HurdleRun::checkForCoinCollection(const Clip& strip)
{
    for (Clip* coin : newlyTouched(strip, "coin")) {
        playEffect("CommonSounds/Sfx/SfxWindChime3.mp3");
        coin->hide();
        ++m_score;
        updateProgressBar();
    }
}

void HurdleRun::updateProgressBar()
{
    // The stop set for the previous coin would halt the bar short of the new target.
    m_barStop.cancel();
    int target = m_loadingBar->currentFrame() + m_pace.barFramesPerCoin;
    // With 50 frames and 5 a coin, a bar on frame 11 plays to 16, while one on 46 would need 51
    // and is set to 50.
    if (target >= m_loadingBar->totalFrames()) {
        m_loadingBar->gotoAndStop(m_loadingBar->totalFrames());
        return;
    }
    m_barStop = playToFrame(scope(), *m_loadingBar, target);
}

}
