#include "sound/SoundTable.h"

#include <stdexcept>

namespace content {

namespace {

std::string voicedPath(std::string const& voiceCode, std::string const& name)
{
    return "CommonSounds/zz_Games/" + voiceCode + '/' + name + ".mp3";
}

}

void SoundTable::add(std::string const& path, SoundKind kind, Sound sound)
{
    auto const& row = m_rows.try_emplace(path, Row{kind, sound}).first->second;
    if (row.kind != kind || row.sound.description() != sound.description())
        throw std::runtime_error("two different sounds have the path " + path);
}

void SoundTable::blank(std::string const& path)
{
    constexpr double blankSeconds = 0.3;
    add(path, SoundKind::Blank, silence(blankSeconds));
}

void SoundTable::instruction(std::string const& name, Wording const& wording)
{
    voiceInEveryLanguage(name, wording, Manner::Calm);
    blank(voicedPath("blank", name));
}

void SoundTable::praise(std::string const& word, Wording const& wording, Sound cheer)
{
    std::string const name = "yoWords/" + word;
    voiceInEveryLanguage(name, wording, Manner::Delighted);
    effect(voicedPath("blank", name), std::move(cheer));
}

void SoundTable::voiceInEveryLanguage(std::string const& name, Wording const& wording, Manner manner)
{
    voice(voicedPath("en", name), spoken("en", wording.en, manner));
    voice(voicedPath("es", name), spoken("es", wording.es, manner));
    voice(voicedPath("pt", name), spoken("pt", wording.pt, manner));
    voice(voicedPath("fr", name), spoken("fr", wording.fr, manner));
}

}
