/*
 * Runs a side-scrolling game in which the landscape moves left past a player who stays in place.
 * `start` lays out the scene and then hands control to `runStep`, which on each frame moves the
 * strips, sends those that have left to the back of the queue and checks whether the bar is full.
 * Taps on the items work through `m_items`, where each clip is paired with its handler. The boost
 * changes only the speed that `moveStrips` reads and the player's look.
 */
#include "Activities_files/trace/PlatformGame.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "Activities_files/trace/Strips.h"
#include "core/Utilities.h"

namespace plinkwood {

namespace {

// Stage heights a frame.
constexpr double normalSpeed = 0.013;
// On a stage 1000 units high the strips move 13 units a frame, and 40 during a boost.
constexpr double boostSpeed = 0.04;
constexpr Millis boostLength = 4800ms;
constexpr int barFramesPerHit = 6;

}

void PlatformGame::start()
{
    hand().hide();
    layStrips();
    m_bigBalloon = &root().require("bigBalloon");
    park(*m_bigBalloon);
    Utilities::fillStage(*m_bigBalloon);
    placeBar();
    placePlayer();
    input().everyFrame([this] { runStep(); });
}

void PlatformGame::layStrips()
{
    m_backgrounds[0] = &layStrip(root(), "bg_1");
    // `layStrip` scales the strip, so the first width is read only after it is laid; the second
    // strip then begins where the first ends.
    m_backgrounds[1] = &layStrip(root(), "bg_2", m_backgrounds[0]->width());
    m_itemStrips[0] = &layStrip(root(), "object_1", width() / 2);
    m_itemStrips[1] = &layStrip(root(), "object_2", width() / 2 + m_itemStrips[0]->width());
    for (Clip* strip : m_itemStrips) {
        // Centres the strip on the stage's height: one that is 20 units higher than the stage lies
        // at y -10.
        strip->setY((height() - strip->height()) / 2);
        collectItems(*strip);
    }
    // Must follow the collecting from both strips, because the listeners keep references into
    // `m_items`, which a later `push_back` could leave dangling.
    resetItems();
}

void PlatformGame::placeBar()
{
    m_bar = root().find("cmpBar");
    if (m_bar) {
        m_bar->gotoAndStop(1);
        scalingwidth(*m_bar, 0.38);
        m_bar->setPosition({width() / 2, 0.09 * height()});
    }
}

void PlatformGame::placePlayer()
{
    m_player = &root().require("Player");
    scalingheight(*m_player, 0.38);
    // The position uses the scaled size, so scaling comes first. A player of 200 by 300 on a stage
    // 600 high lands at (202, 360).
    m_player->setPosition({1.01 * m_player->width(), height() - 0.8 * m_player->height()});
    showPlayer(Walking, "walk");
}

void PlatformGame::collectItems(const Clip& strip)
{
    for (Clip* clip : strip.clips()) {
        // The first match decides, so a name that holds two of these words gets the earlier
        // handler. A child that matches none is left out and takes no taps.
        if (contains(clip->name(), "hit_object"))
            m_items.push_back({clip, &PlatformGame::onHitObject});
        else if (contains(clip->name(), "Balloon"))
            m_items.push_back({clip, &PlatformGame::onSmallBalloon});
        else if (contains(clip->name(), "Power"))
            m_items.push_back({clip, &PlatformGame::onPowerUp});
    }
}

void PlatformGame::resetItems()
{
    for (Item& item : m_items) {
        item.clip->gotoAndStop(1);
        item.listener.cancel();
        item.listener = input().on(*item.clip, Touch::Tap, [this, &item] {
            // An item answers one tap, and then rests until the next reset listens to it again.
            item.listener.cancel();
            (this->*item.onTap)(*item.clip);
        });
    }
}

Clip& PlatformGame::showPlayer(Look look, std::string_view animation)
{
    // The player must stand on the frame of the look before the animation is sought, since the
    // child is looked up on that frame.
    m_player->gotoAndStop(look);
    Clip& clip = m_player->require(animation);
    clip.gotoAndPlay(1);
    return clip;
}

void PlatformGame::runStep()
{
    moveStrips();
    wrapStrip(*m_backgrounds[0], *m_backgrounds[1]);
    wrapStrip(*m_backgrounds[1], *m_backgrounds[0]);
    // When either strip goes round, the items of both are made ready again.
    if (wrapStrip(*m_itemStrips[0], *m_itemStrips[1]) || wrapStrip(*m_itemStrips[1], *m_itemStrips[0]))
        resetItems();
    if (m_bar && m_bar->isOnLastFrame())
        end();
}

void PlatformGame::moveStrips()
{
    double distance = (m_isBoosting ? boostSpeed : normalSpeed) * height();
    for (Clip* strip : {m_backgrounds[0], m_backgrounds[1], m_itemStrips[0], m_itemStrips[1]})
        strip->moveBy({-distance, 0});
    moveSkyline(root(), distance);
}

void PlatformGame::playThrough(Clip& clip, Callback afterwards)
{
    clip.gotoAndStop(1);
    playToEnd(scope(), clip, [&clip, afterwards = std::move(afterwards)] {
        clip.previousFrame();
        if (afterwards)
            afterwards();
    });
}

void PlatformGame::onHitObject(Clip& item)
{
    playThrough(item);
    feedback().right();
    // The bar stops at the first stop point that it comes to, which may be one of an earlier tap.
    if (m_bar)
        growBar(input(), *m_bar, barFramesPerHit);
}

void PlatformGame::onPowerUp(Clip& item)
{
    playThrough(item);
    // This game has no wrong move: the catalogue's second sound is that of the boost.
    feedback().wrong();
    showPlayer(Boosting, "boost");
    m_isBoosting = true;
    moveStrips();
    m_lastBoostTimeOut = input().after(boostLength, [this] { endBoost(); });
}

void PlatformGame::endBoost()
{
    m_lastBoostTimeOut.cancel();
    showPlayer(Walking, "walk");
    // Cleared before the strips move, so that this extra step already has the normal speed.
    m_isBoosting = false;
    moveStrips();
}

void PlatformGame::onSmallBalloon(Clip& balloon)
{
    balloon.hide();
    reveal(*m_bigBalloon);
    m_bigBalloon->require("BurstAnimation").gotoAndStop(1);
    feedback().right();
    // A second small balloon may be tapped while the big one is still up; its old tap listener
    // goes before a new one is set.
    m_balloonTap.cancel();
    m_balloonTap = scope().on(m_bigBalloon->require("baloonTap"), Touch::Tap, [this] { burstBigBalloon(); });
    m_balloonLeaving = scope().onceAtLastFrame(*m_bigBalloon, [this] { park(*m_bigBalloon); });
}

void PlatformGame::burstBigBalloon()
{
    m_balloonTap.cancel();
    // Stopped here, the balloon stays where it was tapped while the burst plays, and is hidden
    // when that ends.
    m_bigBalloon->stop();
    playThrough(m_bigBalloon->require("BurstAnimation"), [this] {
        m_balloonLeaving.cancel();
        m_bigBalloon->hide();
    });
    feedback().final();
}

void PlatformGame::end()
{
    // Ends the frame steps and item taps first, so that a full bar cannot bring control here
    // again. `m_bar` is set, because `runStep` calls this only with a bar.
    input().clear();
    m_bar->stop();
    for (Item& item : m_items)
        item.clip->hide();
    stopAllSounds();
    playEffect(puppyBark);
    playPraise();
    playThrough(showPlayer(Happy, "happy"), [this] { finish({}); });
}

}
