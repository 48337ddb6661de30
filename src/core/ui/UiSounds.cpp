/*
 * Resolves a sound's path to a file before handing it to the shared sound manager, optionally
 * adding a haptic impact.
 */
#include "core/ui/UiSounds.h"

#include "core/HapticFeedBackManger.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"

namespace plinkwood {

void playUiSound(std::string_view path)
{
    SoundManager::getInstance().playSound(Utilities::getFileFromString(path));
}

void playTapFeedback(std::string_view soundPath)
{
    playUiSound(soundPath);
    HapticFeedBackManger::onClickHandler();
}

}
