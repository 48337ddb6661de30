/*
 * Collects sounds under their asset paths and refuses to let one path stand for two different
 * sounds. The calls for instructions and praise turn one name into a row for each voice code. All
 * rows end up in the private `add`, which compares a new row with the one already at its path.
 * Lines voiced in every language also leave their English text in a second map, under the same
 * path as the English row.
 */
#include "sound/SoundTable.h"

#include <stdexcept>

namespace content {

namespace {

std::string voicedPath(const std::string& voiceCode, const std::string& name)
{
    return "CommonSounds/zz_Games/" + voiceCode + '/' + name + ".mp3";
}

}

void SoundTable::add(const std::string& path, SoundKind kind, Sound sound, double playedAtVolume)
{
    add(path, Row{kind, std::move(sound), playedAtVolume});
}

void SoundTable::add(const std::string& path, Row row)
{
    const auto wordsOf = [](const Row& row) { return row.words ? row.words->spoken.description() : ""; };
    // `try_emplace` leaves an earlier row alone, so `kept` is either that one or the row just
    // added. Adding an equal row again therefore changes nothing.
    const Row& kept = m_rows.try_emplace(path, row).first->second;
    if (kept.kind != row.kind || kept.sound.description() != row.sound.description()
        || kept.playedAtVolume != row.playedAtVolume || wordsOf(kept) != wordsOf(row))
        throw std::runtime_error("two different sounds have the path " + path);
}

void SoundTable::blank(const std::string& path)
{
    constexpr double blankSeconds = 0.3;
    add(path, SoundKind::Blank, silence(blankSeconds));
}

void SoundTable::instruction(const std::string& name, const Wording& wording, const std::optional<Sound>& opening)
{
    voiceInEveryLanguage(name, SoundKind::Voice, wording, Manner::Instructing, opening);
    blank(voicedPath("blank", name));
}

void SoundTable::praise(const std::string& word, const Wording& wording, Sound cheer)
{
    const std::string name = "yoWords/" + word;
    voiceInEveryLanguage(name, SoundKind::Praise, wording, Manner::Delighted);
    add(voicedPath("blank", name), SoundKind::Praise, std::move(cheer));
}

void SoundTable::voiceInEveryLanguage(
    const std::string& name, SoundKind kind, const Wording& wording, Manner manner, const std::optional<Sound>& opening)
{
    const auto say = [&](const std::string& code, const std::string& text) {
        const auto speech = spoken(code, text, manner);
        // The opening goes into the row's sound but not into `Words`, which keeps the speech
        // alone.
        Row row{.kind = kind, .sound = opening ? sequence({*opening, speech}) : speech};
        if (manner == Manner::Instructing)
            row.words = Words{code, text, speech};
        add(voicedPath(code, name), std::move(row));
    };
    say("en", wording.en);
    // `say` comes first, so a clashing path throws before its words are recorded.
    m_englishLines.try_emplace(voicedPath("en", name), wording.en);
    say("es", wording.es);
    say("pt", wording.pt);
    say("fr", wording.fr);
}

}
