#pragma once

#include <string>
#include <vector>

namespace content {

// How fast the games' instructions may come, in words a minute of voiced time, with no silence before or after: a
// language over all its lines within the pace of speech to children of two to five, and no line much faster.
constexpr double slowestLanguagePace = 110;
constexpr double fastestLanguagePace = 150;
constexpr double fastestLinePace = 170;

// The words of a line: the runs between spaces that hold a letter or a digit, so that "l'une" and "Touche-les" are
// one word each, and a French "!" none. Japanese, Chinese, Thai and Vietnamese are refused, because their writing, or
// the spelling their voices are given, puts spaces between syllables or nowhere.
int wordCount(const std::string& languageCode, const std::string& text);

double wordsPerMinute(int words, double seconds);

// The pace at which an instruction is spoken, given the pace at which its voice would say it unhurried: about 130
// words a minute. A line of short words, which the voice says faster, stays a little faster, so that the lines do not
// all sound alike, and none comes near `fastestLinePace`.
double childsPace(double voicesOwnPace);

// Where a speaker to a small child pauses in a line: after the end of a sentence, longest; after a comma; and before
// a word that opens a new phrase ("and", "to", "that", ...) where each side keeps at least two words.
enum class Pause { Sentence, Comma, Phrase };

struct Phrase {
    struct Word {
        // As written, with its marks.
        std::string text;
        // Every word but the articles, pronouns, prepositions, conjunctions and the like; these are the words that
        // a speaker to a small child draws out.
        bool stressed;

        bool operator==(const Word&) const = default;
    };

    std::vector<Word> words;
    // What follows it; the last phrase of a line is followed by nothing.
    Pause pause = Pause::Sentence;

    std::string text() const;
};

std::vector<Phrase> phrasesOf(const std::string& languageCode, const std::string& text);

struct SpokenLine {
    // Where the line is heard, to name it.
    std::string name;
    std::string languageCode;
    std::string text;
    double voicedSeconds;
};

struct PaceFault {
    std::string name;
    std::string rule;
};

// Every line that is spoken faster than `fastestLinePace`, and every language whose lines together come faster or
// slower than its band.
std::vector<PaceFault> paceFaults(const std::vector<SpokenLine>&);

}
