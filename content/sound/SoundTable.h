#pragma once

#include "sound/Sound.h"
#include "sound/SoundKind.h"
#include "sound/Speech.h"

#include <map>
#include <optional>

namespace content {

// One line in each language that the games are voiced in.
struct Wording {
    std::string en;
    std::string es;
    std::string pt;
    std::string fr;
};

// Every sound file of the app, by its path in the asset tree. Giving one path two different sounds is an error.
class SoundTable {
public:
    // An instruction's words, spoken on their own, for the build to check how fast they come.
    struct Words {
        std::string languageCode;
        std::string text;
        Sound spoken;
    };

    struct Row {
        SoundKind kind;
        Sound sound;
        // Below 1 for a sound that a game plays turned down.
        double playedAtVolume = 1;
        std::optional<Words> words;
    };

    void add(const std::string& path, SoundKind, Sound, double playedAtVolume = 1);
    void effect(const std::string& path, Sound sound) { add(path, SoundKind::Effect, std::move(sound)); }
    void voice(const std::string& path, Sound sound) { add(path, SoundKind::Voice, std::move(sound)); }
    void music(const std::string& path, Sound sound) { add(path, SoundKind::Music, std::move(sound)); }
    void loop(const std::string& path, Sound sound) { add(path, SoundKind::Loop, std::move(sound)); }
    void blank(const std::string& path);

    // What a game says as it opens, under every voice code; `name` is the instruction of its catalogue entry.
    // An opening delays it, for a game that has something of its own to say first.
    void instruction(const std::string& name, const Wording&, const std::optional<Sound>& opening = {});
    // A praise word under every voice code; the code "blank" has the wordless cheer.
    void praise(const std::string& word, const Wording&, Sound cheer);

    const std::map<std::string, Row>& rows() const { return m_rows; }

    // The words of every English instruction and praise word, by the path of its row.
    const std::map<std::string, std::string>& englishLines() const { return m_englishLines; }

private:
    void add(const std::string& path, Row);
    void voiceInEveryLanguage(
        const std::string& name, SoundKind, const Wording&, Manner, const std::optional<Sound>& opening = {});

    std::map<std::string, Row> m_rows;
    std::map<std::string, std::string> m_englishLines;
};

}
