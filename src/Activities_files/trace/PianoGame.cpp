/*
 * Plays notes while a finger presses or slides over the keys, and switches scenes and their
 * background tunes. A press starts a frame handler that looks for the key under the finger until
 * the release; playKey() sounds each new key, repeats it while held and reports it to PianoScenes.
 * m_sliding doubles as the sign that a key is held, which the scenes ask for through a callback.
 */
#include "Activities_files/trace/PianoGame.h"

#include "core/Utilities.h"

namespace plinkwood {

namespace {

constexpr Millis holdRepeat = 1s;
constexpr double tuneVolume = 0.2;
// It has no tune.
constexpr int firstScene = 1;

int sceneOf(const Clip& button)
{
    // Reads the last character only, so "music4" gives 4, and scene numbers must stay single
    // digits.
    return button.name().back() - '0';
}

}

void PianoGame::start()
{
    hand().hide();
    scene().gotoAndStop(firstScene);
    Clip& piano = scene().require("piano");
    for (Clip* clip : piano.clips()) {
        clip->gotoAndStop(Plain);
        if (clip->name().starts_with("key")) {
            m_keys.push_back(clip);
            input().on(*clip, Touch::Press, [this, clip] { pressKey(*clip); });
        } else if (clip->name().starts_with("music")) {
            m_buttons.push_back(clip);
            input().on(*clip, Touch::Tap, [this, clip] { chooseScene(*clip); });
        }
    }
    // The release is caught on the stage, so lifting the finger away from the keys also ends the
    // note.
    input().on(stage(), Touch::Release, [this] { releaseKeys(); });
    piano.require("music1").gotoAndStop(Pressed);

    Utilities::fillStage(scene());
    m_scenes.emplace(*this, [this] { return m_sliding.isActive(); });
    m_scenes->show(firstScene);
}

void PianoGame::leave()
{
    m_scenes.reset();
}

void PianoGame::pressKey(Clip& key)
{
    if (!m_sliding.isActive())
        m_sliding = input().everyFrame([this] { slide(); });
    playKey(key);
}

void PianoGame::slide()
{
    // Between keys nothing is found, and the last key stays current and keeps repeating.
    auto key = std::ranges::find_if(m_keys, [this](Clip* key) { return key->shapeContains(finger()); });
    if (key != m_keys.end())
        playKey(**key);
}

void PianoGame::playKey(Clip& key)
{
    // Without this test slide() would restart the note on every frame.
    if (&key == m_currentKey)
        return;
    m_currentKey = &key;
    highlight(m_keys, &key);

    auto playNote = [this, &key] { playSound("/CommonSounds/PianoGame/Music/newkeys/" + key.name() + ".mp3"); };
    playNote();
    // The old timer goes first, or the previous key would go on repeating under the new one.
    m_holdTimer.cancel();
    m_holdTimer = input().every(holdRepeat, playNote);
    m_scenes->keyPlayed(key);
}

void PianoGame::releaseKeys()
{
    m_currentKey = nullptr;
    m_holdTimer.cancel();
    m_sliding.cancel();
    rewind(m_keys);
}

void PianoGame::chooseScene(const Clip& button)
{
    // The tunes loop forever, so the old one has to be stopped before another begins.
    stopAllSounds();
    // Tapping the button that is already pressed returns to the first scene, which also silences
    // the tune.
    int chosen = button.currentFrame() == Pressed ? firstScene : sceneOf(button);
    m_scenes->show(chosen);
    for (Clip* each : m_buttons)
        each->gotoAndStop(sceneOf(*each) == chosen ? Pressed : Plain);
    if (chosen != firstScene) {
        playSound("/CommonSounds/PianoGame/BackgroundMusic/newmusic/" + button.name() + ".mp3",
            {.times = SoundOptions::forever, .volume = tuneVolume});
    }
}

}
