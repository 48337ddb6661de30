/*
 * Registers the voices of the first run: the narrated intro film, the questionnaire and the gate.
 * The film's lines are laid over one piece of music, and both take their timing from the intro
 * constants, so they follow the shots when the shot length changes. Questionnaire lines are
 * English only, while the gate takes its languages and wording from the text table. The three
 * steps share nothing but the sound table.
 */
#include "fonts/Texts.h"
#include "screens/IntroTiming.h"
#include "sound/tables/Tables.h"

#include <array>

namespace content {

using enum Instrument;

namespace {

// The language goes to the voice unchanged, and file is the bare name that gets its folder and
// extension later. Too many lines for shotCount will not compile, but too few leave null pointers
// at the end, so a new shot needs a new line in each entry.
struct Narration {
    const char* language;
    const char* file;
    // One for each shot of the film.
    std::array<const char*, intro::shotCount> lines;
};

// The lines are written for the ear, not for display. The place name is respelled to suit each
// language, and the Thai lines use Latin letters with Vietnamese-style marks instead of Thai
// script. The codes "jp" and "fl" are not the ISO ones, but the gate voices use them too, so keep
// them as they are.
constexpr Narration narrations[]{
    {"en-us", "Main Dandyloo intro audio with music",
        {"Welcome to Plink wood!", "Color pictures!", "Solve puzzles!", "Sort and match!", "Let's play and learn!"}},
    {"en-gb", "introbritish",
        {"Welcome to Plink wood!", "Colour in pictures!", "Do jigsaws!", "Sort and match!", "Let's play and learn!"}},
    {"es", "introspanish",
        {"¡Bienvenidos a Plinkwud!", "¡Colorea dibujos!", "¡Haz puzles!", "¡Ordena y clasifica!",
            "¡A jugar y aprender!"}},
    {"pt", "introportuguese",
        {"Bem-vindos a Plinkwud!", "Pinte desenhos!", "Monte quebra-cabeças!", "Separe e combine!",
            "Vamos brincar e aprender!"}},
    {"fr", "introfrench",
        {"Bienvenue à Plinnkwoud !", "Colorie des images !", "Fais des puzzles !", "Trie et range !",
            "Jouons et apprenons !"}},
    {"de", "introgerman",
        {"Willkommen in Plinkwudd!", "Male Bilder aus!", "Löse Puzzles!", "Sortiere und ordne!",
            "Spiel und lern mit uns!"}},
    {"nl", "introdutch",
        {"Welkom in Plinkwoed!", "Kleur plaatjes in!", "Maak puzzels!", "Sorteer en zoek paren!",
            "Kom spelen en leren!"}},
    {"it", "introitalian",
        {"Benvenuti a Plinkuud!", "Colora i disegni!", "Componi i puzzle!", "Ordina e abbina!",
            "Giochiamo e impariamo!"}},
    {"sv", "introswedish",
        {"Välkommen till Plinkwood!", "Måla bilder!", "Lägg pussel!", "Sortera och para ihop!",
            "Kom och lek och lär!"}},
    {"tr", "introturkish",
        {"Plinkvud'a hoş geldin!", "Resimleri boya!", "Yapbozları çöz!", "Ayır ve eşleştir!", "Haydi oyna ve öğren!"}},
    {"ms", "intromalay",
        {"Selamat datang ke Plinkwud!", "Warnakan gambar!", "Cantumkan gambar!", "Susun dan padankan!",
            "Mari bermain dan belajar!"}},
    {"id", "introindonesian",
        {"Selamat datang di Plinkwud!", "Warnai gambar!", "Susun kepingan gambar!", "Pilah dan cocokkan!",
            "Ayo bermain dan belajar!"}},
    {"th", "introthai",
        {"din đi tôn ráp xù plinh vút!", "rá bai xỉ!", "tò chích xo!", "khát dẹc lé chắp khu!",
            "ma lên lé riên rú căn!"}},
    {"jp", "introjapanese",
        {"プリンクウッドえ、ようこそ！", "いろをぬろう！", "パズルをとこう！", "なかまにわけよう！",
            "あそんで、まなぼう！"}},
    {"vi", "introvietnamese",
        {"Chào mừng bé đến Plinh vút!", "Tô màu tranh!", "Chơi ghép hình!", "Phân loại đồ vật!",
            "Cùng chơi và học nào!"}},
    {"fl", "introfilipino",
        {"Tuloy kayo sa Plinkwud!", "Magkulay tayo!", "Bumuo nang pasel!", "Magbukod at magtugma!",
            "Maglaro at matuto tayo!"}},
};

// A bar to each shot.
Sound introMusic()
{
    // Twelve steps fill one shot. Each of the three parts adds up to 60 steps, or five shots, so a
    // change to one note's length must be made up within its bar. The glockenspiel rests for 21
    // steps and so enters 9 steps into the second shot.
    constexpr double step = intro::secondsPerShot / 12;
    return mix({
        phrase(Marimba,
            "C5 E5 G5 C6:2 G5 A5:2 G5 E5:3 F5 A5 C6 A5:2 F5 G5:2 A5 C6:3 E5 G5 C6 G5:2 E5 A5:2 B5 C6:3 "
            "D5 F5 A5 F5:2 D5 G5:2 A5 B5:3 C6:2 G5 E5:2 G5 C6+E6:6",
            step),
        phrase(Pizzicato,
            "C3:3 E4+G4:3 G3:3 E4+G4:3 F3:3 F4+A4:3 C3:3 F4+A4:3 C3:3 E4+G4:3 A3:3 E4+A4:3 "
            "D3:3 F4+A4:3 G3:3 D4+G4:3 C3:3 G3:3 C3+E4+G4:6",
            step)
            .gain(0.7),
        phrase(Glockenspiel, "r:21 C6+A6:12 E6+C7:12 D6+B6:9 C6+G6:6", step).gain(0.5),
    });
}

void addNarrations(SoundTable& table)
{
    // Each line starts this many seconds after its shot does. The third line, at index 2,
    // therefore begins at twice secondsPerShot plus 0.35.
    constexpr double lineDelay = 0.35;
    for (const auto& [language, file, lines] : narrations) {
        // The music goes in first, turned down to 0.2 to leave room for the speech, and the
        // element type of the vector is deduced from it.
        std::vector parts{introMusic().gain(0.2)};
        for (int shot = 0; shot < intro::shotCount; ++shot)
            parts.push_back(
                spoken(language, lines[shot], Manner::Delighted).after(shot * intro::secondsPerShot + lineDelay));
        table.voice("introvid/" + std::string(file) + ".mp3", mix(parts));
    }
}

void addQuestionnaireVoices(SoundTable& table)
{
    // The file name and the spoken line are separate because they often differ: "What is [girl]
    // Age" says "How old is your girl?". Respell a file name and the sound is registered under
    // another path.
    const auto say = [&](const std::string& file, const std::string& line) {
        table.voice("CloudCustomOnBoardingVO/" + file + ".mp3", spoken("en", line));
    };
    say("Welcome to Vornhelm Plinkwood", "Welcome to Plink wood!");
    say("Answer 5 questions to help us create a better experience for your child",
        "Answer five questions, to help us create a better experience for your child.");
    say("With whom are we playing today", "With whom are we playing today?");
    say("Analyzing your Answers", "Analyzing your answers.");

    for (const std::string child : {"girl", "boy"}) {
        // The square brackets are literal characters of the file name, and only the word between
        // them changes.
        say("What is [" + child + "] Age", "How old is your " + child + "?");
        say("What would you like [" + child + "] to learn", "What would you like your " + child + " to practice?");
        say("Which games will [" + child + "] enjoy playing", "Which games will your " + child + " enjoy?");
        say("which skills do you want [" + child + "] to develop further",
            "Which skills should your " + child + " develop?");
        say("option_" + child, "A " + child + ".");
    }

    for (const std::string word :
        {"Sorting", "Matching", "Tracing", "Counting", "Coloring", "Cooking", "Puzzles", "Cleaning", "Creativity"})
        say("option_" + word, word + ".");
    say("option_0to2", "Up to two years.");
    say("option_2to4", "Two to four years.");
    say("option_4to6", "Four to six years.");
    say("option_6plus", "Six years or older.");
    say("option_FineMotorSkills", "Fine motor skills.");
    say("option_CognitiveSkills", "Thinking skills.");
    say("option_ProblemSolving", "Problem solving.");
}

// The gate reads out its instruction. Indonesian has no voice, and both kinds of English share one.
void addGateVoices(SoundTable& table)
{
    // These replace the text from the table for the voice alone. The Chinese is pinyin with tone
    // digits, where 5 is the neutral tone, and the Japanese is all kana. Since they are copies, a
    // new wording in the text table must be carried over here by hand.
    const std::map<std::string, std::string> respelled{
        {"zh", "qing3 shu1 ru4 nin2 de5 chu1 sheng1 nian2 fen4"},
        {"jp", "うまれたとしを、せいれきで、にゅうりょくしてください"},
        {"th", "prột xày pi cợt khỏng khun"},
        {"fl", "Ilagay ang taon nang iyong kapanganakan"},
        {"ro", "Introduceți anul nașterii dumneavoastră"},
    };
    // The text table drives the loop, so a respelling whose language has no row there yields no
    // voice.
    for (const auto& [language, key, text] : readTexts()) {
        if (key != "parentalEnterAgeTxt" || language == "id" || language == "en-gb")
            continue;
        const auto spelling = respelled.find(language);
        // American English is stored as VO_en, and other languages keep their code, as in VO_jp. A
        // language without a respelling speaks the table's own text.
        table.voice("ParentalGate_VO/VO_" + (language == "en-us" ? "en" : language) + ".mp3",
            spoken(language, spelling == respelled.end() ? text : spelling->second));
    }
}

}

void addFirstRunSounds(SoundTable& table)
{
    addNarrations(table);
    addQuestionnaireVoices(table);
    addGateVoices(table);
}

}
