#include "runtime/Timelines.h"

#include "runtime/Clip.h"

namespace plinkwood {

void Timelines::add(Clip& clip)
{
    m_clips.push_back(share(clip));
}

// A clip that its parent makes during this pass is not in the list yet, and so shows its first frame.
void Timelines::advance()
{
    for (auto& clip : playingClips()) {
        if (clip->isPlaying())
            clip->advance();
    }
}

bool Timelines::isAnyPlaying() const
{
    return std::ranges::any_of(m_clips, [](auto& entry) {
        auto clip = entry.lock();
        return clip && clip->isPlaying();
    });
}

void Timelines::stopAllOf(const Instantiation& instantiation)
{
    for (auto& clip : playingClips()) {
        if (clip->m_instantiation.get() == &instantiation)
            clip->stop();
    }
}

std::vector<Ref<Clip>> Timelines::playingClips()
{
    std::erase_if(m_clips, [](auto& entry) { return entry.expired(); });
    std::vector<Ref<Clip>> playing;
    for (auto& entry : m_clips) {
        if (auto clip = entry.lock(); clip->isPlaying())
            playing.push_back(std::move(clip));
    }
    return playing;
}

}
