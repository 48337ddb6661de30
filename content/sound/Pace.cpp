/*
 * Judges how fast instructions are spoken and splits them into phrases. Text is cut at white
 * space, and `holdsAWord` decides what counts as a word both for the pace and for the phrases.
 * `phrasesOf` breaks a line at the marks that `pauseAfter` recognises and before the openers from
 * `wordsOf`. `paceFaults` sets word counts against voiced time, first line by line and then for
 * each language as a whole.
 */
#include "sound/Pace.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

bool holdsAWord(const std::string& piece)
{
    // Every byte of a letter outside ASCII is above 0x7f.
    return std::ranges::any_of(piece, [](char character) {
        // std::isalnum is undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(character);
        return std::isalnum(byte) || byte >= 0x80;
    });
}

struct LanguageWords {
    // The words before which a phrase may begin, in lower case.
    std::set<std::string> openers;
    // With the openers, the words that are not stressed.
    std::set<std::string> unstressed;
};

// The reference is to a static table, so it stays valid after the call.
const LanguageWords& wordsOf(const std::string& languageCode)
{
    // The entries are compared with what `bare` returns, so they must be in lower case, with plain
    // apostrophes and no marks around them.
    static const std::map<std::string, LanguageWords> languages{
        {"en",
            {{"and", "then", "to", "that", "with", "on", "onto", "in", "into", "for", "from", "where", "when", "until",
                 "so", "but", "or", "before", "after"},
                {"a", "an", "the", "of", "at", "it", "its", "it's", "is", "are", "be", "you", "your", "them", "they",
                    "their", "his", "her", "can", "do", "as", "by", "me", "my", "we", "our", "let's", "this", "these",
                    "those", "each", "what", "who"}}},
        {"es",
            {{"y", "que", "con", "en", "para", "hasta", "cuando", "donde", "o", "pero", "sobre", "al", "a"},
                {"el", "la", "los", "las", "un", "una", "unos", "unas", "de", "del", "por", "tu", "tus", "su", "sus",
                    "lo", "le", "les", "se", "es", "son", "me", "te", "mi", "mis", "cada"}}},
        {"pt",
            {{"e", "que", "com", "em", "no", "na", "nos", "nas", "para", "até", "quando", "onde", "ou", "mas", "ao",
                 "à"},
                {"o", "a", "os", "as", "um", "uma", "de", "do", "da", "dos", "das", "por", "seu", "sua", "seus", "suas",
                    "é", "são", "se", "te", "me", "lhe", "cada"}}},
        {"fr",
            {{"et", "que", "qui", "avec", "dans", "sur", "pour", "jusqu'à", "quand", "où", "ou", "mais", "sous", "à",
                 "au"},
                {"le", "la", "les", "un", "une", "des", "de", "du", "aux", "en", "par", "ce", "ces", "ton", "ta", "tes",
                    "son", "sa", "ses", "il", "elle", "ils", "elles", "est", "sont", "se", "te", "me", "lui", "leur",
                    "chaque"}}},
    };
    static const LanguageWords none;
    // Only the first two letters count, so "en-GB" finds "en". For a language that is not in the
    // table both sets are empty: its phrases then break only at marks, and each of its words is
    // stressed.
    const auto found = languages.find(languageCode.substr(0, 2));
    return found == languages.end() ? none : found->second;
}

// Looks only at the end of the piece, so the point in "3.5" ends nothing. An empty result means
// that the phrase runs on.
std::optional<Pause> pauseAfter(const std::string& piece)
{
    if (piece.ends_with('.') || piece.ends_with('!') || piece.ends_with('?'))
        return Pause::Sentence;
    if (piece.ends_with(',') || piece.ends_with(';') || piece.ends_with(':'))
        return Pause::Comma;
    return {};
}

// The word in lower case, without the marks around it.
std::string bare(const std::string& piece)
{
    // A typographic apostrophe is read as a plain one.
    constexpr std::string_view apostrophe = "\u2019";
    std::string word;
    for (size_t index = 0; index < piece.size(); ++index) {
        if (std::string_view(piece).substr(index).starts_with(apostrophe)) {
            word += '\'';
            // The loop itself steps over the last byte of the apostrophe.
            index += apostrophe.size() - 1;
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(piece[index])));
        }
    }
    // The marks are strings and not characters, because some take several bytes. A piece that is
    // only "!" comes out empty, and so matches no word in the tables.
    for (const std::string_view mark : {"¡", "¿", "!", "?", ".", ",", ";", ":", "\"", "…"}) {
        while (word.starts_with(mark))
            word.erase(0, mark.size());
        while (word.ends_with(mark))
            word.erase(word.size() - mark.size());
    }
    return word;
}

}

int wordCount(const std::string& languageCode, const std::string& text)
{
    static const std::set<std::string> unspaced{"jp", "zh", "th", "vi"};
    if (unspaced.contains(languageCode))
        throw std::runtime_error("the words of \"" + languageCode + "\" cannot be counted by its spaces");
    std::istringstream stream(text);
    int words = 0;
    // Reading with >> skips any run of white space, so doubled spaces add no empty pieces. A piece
    // without a letter or digit adds 0.
    for (std::string piece; stream >> piece;)
        words += holdsAWord(piece);
    return words;
}

// 13 words in 6 seconds are 130 a minute. The time should be above zero: words in no time at all
// come out as infinitely fast, which `paceFaults` reports.
double wordsPerMinute(int words, double seconds)
{
    return words * 60 / seconds;
}

// A voice's own pace of 160 gives 130, and 200 gives 140. At 320 the cube root would give about
// 164, so the limit of 155 applies.
double childsPace(double voicesOwnPace)
{
    constexpr double aimedPace = 130;
    constexpr double voicesPaceAtAim = 160;
    // Room for a voice that cannot be slowed quite as far as it is asked.
    constexpr double fastestAimedLine = fastestLinePace - 15;
    // By the cube root: a line that the voice says twice as fast as another is said only a quarter faster.
    return std::min(aimedPace * std::cbrt(voicesOwnPace / voicesPaceAtAim), fastestAimedLine);
}

std::vector<Phrase> phrasesOf(const std::string& languageCode, const std::string& text)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; stream >> piece;)
        pieces.push_back(piece);

    // The words from each piece to the next mark that ends a phrase, that piece's own included.
    std::vector<int> wordsToMark(pieces.size() + 1);
    // Runs backwards, since each count builds on the next one; the extra last entry stays 0. "Tap
    // the red ball, then wait!" gives 4, 3, 2, 1, 2, 1, 0.
    for (size_t index = pieces.size(); index-- > 0;) {
        wordsToMark[index] = holdsAWord(pieces[index]) + (pauseAfter(pieces[index]) ? 0 : wordsToMark[index + 1]);
    }

    const auto& [openers, unstressed] = wordsOf(languageCode);
    std::vector<Phrase> phrases;
    Phrase current;
    int wordsInCurrent = 0;
    // Stores the current phrase, if it has any pieces, and starts an empty one. Closing twice in a
    // row therefore adds nothing.
    const auto close = [&](Pause pause) {
        if (!current.words.empty()) {
            current.pause = pause;
            phrases.push_back(std::move(current));
        }
        current = {};
        wordsInCurrent = 0;
    };
    for (size_t index = 0; index < pieces.size(); ++index) {
        const std::string& piece = pieces[index];
        const std::string word = bare(piece);
        constexpr int shortestPhrase = 2;
        // A phrase that an opener begins keeps a word more, so that "and bring that food" stays whole.
        const bool openedByOpener = !current.words.empty() && openers.contains(bare(current.words.front().text));
        // Both sides must be long enough. In "Find the cow and bring that food." the break comes
        // before "and", with 3 words behind it and 4 ahead. At "that" the phrase holds only "and
        // bring", one word short of the 3 it needs. In "Tell me what it is for." no break comes
        // before "for.", which would stand alone.
        if (wordsInCurrent >= shortestPhrase + openedByOpener && wordsToMark[index] >= shortestPhrase
            && openers.contains(word))
            close(Pause::Phrase);
        const bool isWord = holdsAWord(piece);
        // Added only after the possible break, so that an opener begins the new phrase and does
        // not end the old one.
        current.words.push_back({piece, isWord && !openers.contains(word) && !unstressed.contains(word)});
        // A piece of marks alone is kept in the phrase but does not count towards its length.
        wordsInCurrent += isWord;
        // A French "!" stands apart from its sentence, and belongs to it.
        if (const auto pause = pauseAfter(piece); pause && wordsInCurrent > 0)
            close(*pause);
    }
    // Text without a closing mark still yields its last phrase, as the end of a sentence. After a
    // closing mark there is nothing left to store.
    close(Pause::Sentence);
    return phrases;
}

std::string Phrase::text() const
{
    // Joins the pieces with single spaces, whatever white space the line had between them.
    std::string text;
    for (const auto& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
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
        // Throws for a language whose words cannot be counted, which ends the whole check.
        const int words = wordCount(line.languageCode, line.text);
        if (const double pace = wordsPerMinute(words, line.voicedSeconds); pace > fastestLinePace) {
            faults.push_back({line.name,
                fmt::format("\"{}\" is spoken at {:.0f} words a minute, faster than the {} that a small child follows",
                    line.text, pace, fastestLinePace)});
        }
        // The first line of a language creates its total, with all counts at zero.
        Total& total = totals[line.languageCode];
        ++total.lines;
        total.words += words;
        total.seconds += line.voicedSeconds;
    }
    // The pace comes from summed words and summed seconds, so longer lines weigh more. 10 words in
    // 4 seconds and 20 in 10 make 30 in 14, or about 129 a minute, where the mean of the two paces
    // would be 135. A pace exactly on either limit passes.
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
