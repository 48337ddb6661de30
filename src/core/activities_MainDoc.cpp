/*
 * Keeps the app's lasting yes-or-no settings and plays the menu music and the alerts. A setting
 * has a stored object of its own, and the setters flush right after they write. Music and alerts
 * use separate channels on the app's scope, so neither stops the other and both can outlast a
 * screen.
 */
#include "core/activities_MainDoc.h"

#include "core/PlatformAccess.h"

namespace plinkwood {

namespace {

constexpr auto menuMusic = "Instrumental/tumblekit main bg new.mp3";

constexpr auto musicRecord = "switch";
constexpr auto musicKey = "play";
// The record's name is also the value that means "done".
constexpr auto onboardingRecord = "OnBoardingdoneuser";
constexpr auto onboardingKey = "Boardingdone";
constexpr auto consentRecord = "UMPStatus";
constexpr auto consentKey = "status";

}

bool activities_MainDoc::isMusicOn() const
{
    // Music is on until a choice is stored; a stored text other than "on" means off.
    return storedObject(musicRecord).text(musicKey).value_or("on") == "on";
}

// Stores the choice only, without starting or stopping the music that plays now.
void activities_MainDoc::setMusicOn(bool on)
{
    auto& record = storedObject(musicRecord);
    record.setText(musicKey, on ? "on" : "off");
    record.flush();
}

bool activities_MainDoc::isOnboardingDone() const
{
    // A record without the key gives an empty optional, which equals no text, so the onboarding
    // counts as not done.
    return storedObject(onboardingRecord).text(onboardingKey) == onboardingRecord;
}

void activities_MainDoc::markOnboardingDone()
{
    auto& record = storedObject(onboardingRecord);
    record.setText(onboardingKey, onboardingRecord);
    record.flush();
}

bool activities_MainDoc::isConsentGiven() const
{
    return storedObject(consentRecord).flag(consentKey).value_or(false);
}

void activities_MainDoc::markConsentGiven()
{
    auto& record = storedObject(consentRecord);
    record.setFlag(consentKey, true);
    record.flush();
}

bool activities_MainDoc::isRated() const
{
    return storedObject("rateingDone").flag("rated").value_or(false);
}

void activities_MainDoc::phonics_Music()
{
    // Keeps it to one loop, so a call while the music plays starts the track over.
    stopMusic();
    phonics_Instrchan = appScope().play(menuMusic, {.times = SoundOptions::forever});
}

void activities_MainDoc::stopMusic()
{
    phonics_Instrchan.stop();
}

void activities_MainDoc::playAlertsounds(std::string_view name)
{
    // A new alert cuts the one before.
    m_alertChannel.stop();
    m_alertChannel = appScope().play("AlertSounds/" + std::string(name) + ".mp3");
}

}
