/*
 * Taps on the scene's objects go through onTap, which answers decoys with wrong() and hands a
 * fresh thing to play. The list m_played records the tapped things and drives the rest. From the
 * first entry on, onFrame looks for things on their last frame, lets the gatherer finish with
 * them, and ends the game after the last one.
 */
#include "Activities_files/tap/TapToPlay_Act.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr std::string_view soundMarker = "PS_";
constexpr auto musicFolder = "CommonSounds/TapToPlay/Music/";

}

void TapToPlay_Act::start()
{
    for (Clip* object : scene().clipsContaining("obj"))
        prepare(*object);
    parkChild(scene(), "final");
    m_gatherer.emplace(scene());
}

void TapToPlay_Act::prepare(Clip& object)
{
    object.gotoAndStop(1);
    input().on(object, Touch::Tap, [this, &object] { onTap(object); });
    for (const auto& [frame, label] : object.labels()) {
        if (!contains(label, soundMarker))
            continue;
        // The label "PS_drum" loses its first three characters and gives
        // "CommonSounds/TapToPlay/Music/drum.mp3".
        std::string path = musicFolder + label.substr(soundMarker.size()) + ".mp3";
        input().atFrame(object, frame, [this, path] { playSound(path); });
    }
}

void TapToPlay_Act::onTap(Clip& object)
{
    bool isCounted = !m_played.empty() && std::ssize(m_played) == num();
    if (m_gatherer->isBusy() || isCounted || std::ranges::count(m_played, &object) > 0)
        return;
    hand().hide();
    if (contains(object.name(), "objwrong"))
        feedback().wrong();
    else
        play(object);
}

void TapToPlay_Act::play(Clip& object)
{
    // The list is empty only before the first play, so the frame watch is registered once.
    if (m_played.empty())
        input().everyFrame([this] { onFrame(); });
    m_played.push_back(&object);
    feedback().right();
    object.gotoAndPlay(1);
    m_gatherer->beginFetching();
}

void TapToPlay_Act::onFrame()
{
    if (std::ssize(m_played) == num()) {
        hideButtons();
        // This test has to precede the loop, because onPlayedThrough takes the thing off its last
        // frame.
        if (m_played.back()->isOnLastFrame())
            end();
    }
    for (Clip* object : m_played) {
        if (object->isOnLastFrame())
            onPlayedThrough(*object);
    }
    m_gatherer->watchTarget();
}

void TapToPlay_Act::onPlayedThrough(Clip& object)
{
    // On its last frame the thing would count as just played through again in the next frame.
    object.previousFrame();
    if (m_gatherer->hasSource())
        object.hide();
    m_gatherer->endFetching();
}

void TapToPlay_Act::end()
{
    revealChild(scene(), "final");
    finish({.praiseAfter = 0ms, .reportAfter = 1500ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
