/*
 * Plays a game's right, wrong and final sounds through the scope, and reads sound paths from frame
 * labels. `takeLabelSound` overwrites the stored path, so later calls of `right` play the new
 * sound.
 */
#include "Activities_files/skeleton/Feedback.h"

#include "runtime/Clip.h"
#include "runtime/Scope.h"

namespace plinkwood {

std::optional<std::string> labelSoundOf(const Clip& clip, LabelSound form)
{
    constexpr std::string_view marker = "PS_";
    std::string_view label = clip.label();
    if (form == LabelSound::Ignored || label.find(marker) == std::string_view::npos)
        return std::nullopt;
    return "CommonSounds/" + std::string(label.substr(marker.size()))
        + (form == LabelSound::WithoutExtension ? ".mp3" : "");
}

Channel Feedback::right(SoundOptions options)
{
    return m_scope.play(m_sounds.right, std::move(options));
}

Channel Feedback::wrong(SoundOptions options)
{
    return m_scope.play(m_sounds.wrong, std::move(options));
}

Channel Feedback::final(SoundOptions options)
{
    return m_scope.play(m_sounds.final, std::move(options));
}

void Feedback::takeLabelSound(const Clip& piece, LabelSound form)
{
    // A piece whose label names no sound changes nothing, so the sound taken from an earlier piece
    // stays in use.
    if (auto path = labelSoundOf(piece, form))
        m_sounds.right = *path;
}

}
