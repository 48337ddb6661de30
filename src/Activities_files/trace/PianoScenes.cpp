/*
 * Switches the scenery behind the piano and wires up whatever clips the chosen scene holds. show()
 * clears m_visit, which owns the handlers and timers of the scene being left, and then sets up the
 * new frame's clips by name. Keys arrive through keyPlayed(), which sends up bubbles or counts
 * towards the star's entrance. The star then cycles between waiting for a tap and dancing, with
 * m_starStep holding the one thing it waits for.
 */
#include "Activities_files/trace/PianoScenes.h"

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/trace/PianoSceneSound.h"
#include "Activities_files/trace/PianoTapClips.h"

namespace plinkwood {

namespace {

enum Scene { Bubbles = 1, NightSky, BusRide };

constexpr int keysForStar = 30;
constexpr int dancesBeforeRest = 3;
constexpr std::string_view starPose = "stop";
constexpr Millis cloudAbsence = 2s;

}

// m_visit is a scope of its own so that it can be emptied at each change of scene. The bubbles and
// strips use the activity's scope instead, and their frame handlers survive that change.
PianoScenes::PianoScenes(ActivityBase& activity, std::function<bool()> isKeyHeld)
    : m_scene(activity.scene())
    , m_visit(activity.scope().runtime())
    , m_bubbles(activity.scope(), activity.stage().stageHeight())
    , m_strips(activity.scope(), activity.stage().stageWidth(), std::move(isKeyHeld))
{
}

void PianoScenes::show(int scene)
{
    m_visit.clear();
    m_keysCounted = 0;
    m_isStarOut = false;
    m_strips.setBus({});

    // The jump comes before the loop, as the clips to set up are those of the new frame.
    m_scene.gotoAndStop(scene);
    for (Clip* clip : m_scene.clips())
        setUp(*clip);
    // No check of the scene is needed, because bubbles that are not found are skipped.
    m_bubbles.setUp(m_scene);
    if (scene == BusRide)
        setUpBus(m_scene.require("soswotbcvsc1bus_INNER"));
    if (scene == NightSky || scene == BusRide)
        m_strips.setUp(m_scene);
}

void PianoScenes::setUp(Clip& clip)
{
    clip.gotoAndStop(1);
    const std::string& name = clip.name();
    if (name == "cloud")
        setUpCloud(clip);
    else if (name == "scene2_64")
        setUpVillage(clip);
    else if (name == "airballoon")
        stepOnTaps(clip, 2, "frame2sounds/changecolor");
    else if (name == "jingleSc1House1" || name == "jingleSc1House2")
        stepOnTaps(clip, 1, "frame6sounds/SfxObjectDrop11");
    else
        armPianoTapClip(m_visit, clip);
}

void PianoScenes::setUpBus(Clip& bus)
{
    Clip& body = bus.require("soswotbcvsc1bus_MULTI");
    for (std::string animal : {"cow", "giraffe", "lion", "pig"})
        armPianoTapClip(m_visit, body.require("soswotbcvsc1" + animal + "_TAP"));
    std::vector parts{&bus, &body.require("wheel1"), &body.require("wheel2")};
    rewind(parts);
    m_strips.setBus(parts);
}

void PianoScenes::setUpVillage(Clip& village)
{
    armPianoTapClip(m_visit, village.require("humptydumptysc2house_TAP"));
    armPianoTapClip(m_visit, village.require("humptydumptysc2hourse_TAP"));
    for (int number = 1; number <= 4; ++number) {
        Clip& cloud = village.require(numbered("cloud", number));
        // The inner clip repeats the number: "cloud3" holds "cloud33".
        armPianoCloud(m_visit, cloud, cloud.require(numbered(cloud.name(), number)),
            number == 2 ? "frame4sounds/popstar" : "frame4sounds/CurtainsSfxhit");
    }
}

void PianoScenes::setUpCloud(Clip& cloud)
{
    Clip& burst = cloud.require("cloud1");
    cloud.gotoAndPlay(1);
    burst.gotoAndStop(1);
    m_visit.on(cloud, Touch::Tap, [this, &cloud, &burst] {
        // Taps do nothing while the burst is playing or the star is out.
        if (m_isStarOut || burst.isPlaying())
            return;
        cloud.gotoAndStop(1);
        burst.gotoAndPlay(1);
        playPianoSceneSound(m_visit, "frame2sounds/CurtainsSfxhit");
        m_visit.onceAtLastFrame(burst, [this, &cloud, &burst] {
            cloud.hide();
            burst.gotoAndStop(1);
            m_visit.after(cloudAbsence, [&cloud] { cloud.show(); });
        });
    });
}

void PianoScenes::stepOnTaps(Clip& clip, int step, const char* sound)
{
    m_visit.on(clip, Touch::Tap, [this, &clip, step, sound] {
        playPianoSceneSound(m_visit, sound);
        // The way back to 1 is taken only from the last frame itself: with a step of 2, a clip of
        // five frames shows 1, 3, 5 and then 1 again.
        clip.gotoAndStop(clip.isOnLastFrame() ? 1 : clip.currentFrame() + step);
    });
}

void PianoScenes::keyPlayed(const Clip& key)
{
    if (m_scene.currentFrame() == Bubbles)
        m_bubbles.sendUp(key);
    Clip* star = m_scene.find("dancingstar");
    // The count goes up on every key, whatever the scene, since the increment is evaluated first.
    // Testing for equality brings the star out once, on the 30th key, and not again on the 31st.
    if (++m_keysCounted == keysForStar && m_scene.currentFrame() == NightSky && star)
        bringOutStar(*star);
}

void PianoScenes::bringOutStar(Clip& star)
{
    m_isStarOut = true;
    star.gotoAndPlay(1);
    // After a rest the star is still waiting for a tap, and that listener must go before the
    // entrance begins.
    m_starStep.cancel();
    // The resting pose is known by its label, not by a frame number, so the label is checked on
    // each frame until it comes up.
    m_starStep = m_visit.everyFrame([this, &star] {
        if (star.label() != starPose)
            return;
        star.stop();
        awaitStarTap(star);
    });
}

void PianoScenes::awaitStarTap(Clip& star)
{
    m_starStep.cancel();
    m_starStep = m_visit.on(star, Touch::Tap, [this, &star] {
        playPianoSceneSound(m_visit, "frame2sounds/Ding1");
        // Dropping the tap listener keeps further taps from restarting a dance that is under way.
        m_starStep.cancel();
        m_starStep = m_visit.onceAtLastFrame(star, [this, &star] { afterDance(star); });
        // Playing from the next frame takes the star off the pose it was stopped on.
        star.gotoAndPlay(star.currentFrame() + 1);
    });
}

void PianoScenes::afterDance(Clip& star)
{
    // The first two dances end in the pose. The third sends the star back to frame 1 and clears
    // the counters, so the cloud answers taps again and another 30 keys bring the star out.
    if (++m_tapDances < dancesBeforeRest) {
        star.gotoAndStop(starPose);
    } else {
        star.gotoAndStop(1);
        m_tapDances = 0;
        m_keysCounted = 0;
        m_isStarOut = false;
    }
    awaitStarTap(star);
}

}
