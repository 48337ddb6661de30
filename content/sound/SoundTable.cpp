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
    auto const description = sound.description();
    auto const& row = m_rows.try_emplace(path, Row{kind, std::move(sound)}).first->second;
    if (row.kind != kind || row.sound.description() != description)
        throw std::runtime_error("two different sounds have the path " + path);
}

void SoundTable::blank(std::string const& path)
{
    constexpr double blankSeconds = 0.3;
    add(path, SoundKind::Blank, silence(blankSeconds));
}

void SoundTable::instruction(std::string const& name, Wording const& wording, std::optional<Sound> const& opening)
{
    voiceInEveryLanguage(name, wording, Manner::Calm, opening);
    blank(voicedPath("blank", name));
}

void SoundTable::praise(std::string const& word, Wording const& wording, Sound cheer)
{
    std::string const name = "yoWords/" + word;
    voiceInEveryLanguage(name, wording, Manner::Delighted);
    effect(voicedPath("blank", name), std::move(cheer));
}

void SoundTable::voiceInEveryLanguage(
    std::string const& name, Wording const& wording, Manner manner, std::optional<Sound> const& opening)
{
    auto const add = [&](std::string const& code, std::string const& text) {
        auto const speech = spoken(code, text, manner);
        voice(voicedPath(code, name), opening ? sequence({*opening, speech}) : speech);
    };
    add("en", wording.en);
    add("es", wording.es);
    add("pt", wording.pt);
    add("fr", wording.fr);
}

}
