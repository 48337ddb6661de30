/*
 * Adds the words of praise, each with a wording in four languages and a wordless cheer at its own
 * pitch. The table of praises supplies the base pitch, cheer builds the sound from it, and both go
 * to the sound table together.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

namespace {

struct Praise {
    const char* file;
    Wording wording;
    double cheerHertz; // of the wordless cheer that stands in for languages without a voice
};

// Three voices at 3/4, 1 and 5/4 of the given pitch form a major chord: 330 gives 247.5, 330 and
// 412.5. The small delays keep them from starting as one voice.
Sound cheer(double hertz)
{
    return mix({yay(hertz), yay(hertz * 1.25).gain(0.7).after(0.04), yay(hertz * 0.75).gain(0.6).after(0.07),
        applause(0.8).gain(0.35)});
}

}

void addPraiseSounds(SoundTable& table)
{
    // Wordings are given by position here: English, Spanish, Portuguese, French.
    const Praise praises[]{
        {"Excellent", {"Excellent!", "¡Excelente!", "Excelente!", "Excellent !"}, 330},
        {"Awesome", {"Awesome!", "¡Genial!", "Que legal!", "Génial !"}, 350},
        {"Amazing", {"Amazing!", "¡Increíble!", "Incrível!", "Incroyable !"}, 370},
        {"Fantastic", {"Fantastic!", "¡Fantástico!", "Fantástico!", "Fantastique !"}, 392},
        {"Good_Job", {"Good job!", "¡Muy bien!", "Muito bem!", "Bravo !"}, 311},
        {"Great_work", {"Great work!", "¡Buen trabajo!", "Bom trabalho!", "Bien joué !"}, 415},
        {"Marvelous", {"Marvelous!", "¡Maravilloso!", "Maravilhoso!", "Merveilleux !"}, 294},
    };
    for (const auto& [file, wording, cheerHertz] : praises)
        table.praise(file, wording, cheer(cheerHertz));
}

}
