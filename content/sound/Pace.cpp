#include "sound/Pace.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace content {

int wordCount(const std::string& languageCode, const std::string& text)
{
    static const std::set<std::string> unspaced{"jp", "zh", "th", "vi"};
    if (unspaced.contains(languageCode))
        throw std::runtime_error("the words of \"" + languageCode + "\" cannot be counted by its spaces");
    std::istringstream stream(text);
    int words = 0;
    for (std::string piece; stream >> piece;) {
        // Every byte of a letter outside ASCII is above 0x7f.
        words += std::ranges::any_of(piece, [](char character) {
            const auto byte = static_cast<unsigned char>(character);
            return std::isalnum(byte) || byte >= 0x80;
        });
    }
    return words;
}

double wordsPerMinute(int words, double seconds)
{
    return words * 60 / seconds;
}

double childsPace(double voicesOwnPace)
{
    constexpr double aimedPace = 130;
    constexpr double voicesPaceAtAim = 160;
    // Room for a voice that cannot be slowed quite as far as it is asked.
    constexpr double fastestAimedLine = fastestLinePace - 15;
    // By the cube root: a line that the voice says twice as fast as another is said only a quarter faster.
    return std::min(aimedPace * std::cbrt(voicesOwnPace / voicesPaceAtAim), fastestAimedLine);
}

std::vector<PaceFault> paceFaults(const std::vector<SpokenLine>& lines)
{
    struct Total {
        int lines = 0;
        int words = 0;
        double seconds = 0;
    };
    std::map<std::string, Total> totals;
    std::vector<PaceFault> faults;
    for (const auto& line : lines) {
        const int words = wordCount(line.languageCode, line.text);
        if (const double pace = wordsPerMinute(words, line.voicedSeconds); pace > fastestLinePace) {
            faults.push_back({line.name,
                fmt::format("\"{}\" is spoken at {:.0f} words a minute, faster than the {} that a small child follows",
                    line.text, pace, fastestLinePace)});
        }
        Total& total = totals[line.languageCode];
        ++total.lines;
        total.words += words;
        total.seconds += line.voicedSeconds;
    }
    for (const auto& [languageCode, total] : totals) {
        if (const double pace = wordsPerMinute(total.words, total.seconds);
            pace < slowestLanguagePace || pace > fastestLanguagePace) {
            faults.push_back({"the instructions in \"" + languageCode + '"',
                fmt::format("their {} lines come to {:.0f} words a minute, outside {} to {}", total.lines, pace,
                    slowestLanguagePace, fastestLanguagePace)});
        }
    }
    return faults;
}

}
