#pragma once

#include "sound/Sound.h"
#include "sound/SoundKind.h"
#include "sound/Speech.h"

#include <map>
#include <optional>

namespace content {

/// One line in each language that the games are voiced in.
struct Wording {
    std::string en;
    std::string es;
    std::string pt;
    std::string fr;
};

/// Every sound file of the app, by its path in the asset tree. Giving one path two different sounds is an error.
class SoundTable {
public:
    struct Row {
        SoundKind kind;
        Sound sound;
    };

    void add(std::string const& path, SoundKind, Sound);
    void effect(std::string const& path, Sound sound) { add(path, SoundKind::Effect, std::move(sound)); }
    void voice(std::string const& path, Sound sound) { add(path, SoundKind::Voice, std::move(sound)); }
    void music(std::string const& path, Sound sound) { add(path, SoundKind::Music, std::move(sound)); }
    void loop(std::string const& path, Sound sound) { add(path, SoundKind::Loop, std::move(sound)); }
    void blank(std::string const& path);

    /// What a game says as it opens, under every voice code; `name` is the instruction of its catalogue entry.
    /// An opening delays it, for a game that has something of its own to say first.
    void instruction(std::string const& name, Wording const&, std::optional<Sound> const& opening = {});
    /// A praise word under every voice code; the code "blank" has the wordless cheer.
    void praise(std::string const& word, Wording const&, Sound cheer);

    std::map<std::string, Row> const& rows() const { return m_rows; }

private:
    void voiceInEveryLanguage(
        std::string const& name, Wording const&, Manner, std::optional<Sound> const& opening = {});

    std::map<std::string, Row> m_rows;
};

}
