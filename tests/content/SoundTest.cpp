/*
 * Measures sounds as they are heard after encoding: most tests produce an MP3, decode it and check
 * its loudness, length or pitch against what the sound was asked to be. Pitch is measured by
 * correlating samples with single frequencies. Other tests hold the notation, the voices and the
 * sound table to their rules, where bad input must throw.
 */
#include "sound/engine/AudioFile.h"
#include "sound/engine/Loudness.h"
#include "sound/engine/Mastering.h"
#include "sound/engine/Signal.h"
#include "sound/tables/Tables.h"

#include <gtest/gtest.h>

#include <complex>
#include <set>

namespace content {
namespace {

Samples heard(const Sound& sound, SoundKind kind)
{
    // The detour through MP3 puts whatever encoding changes into the measurements too.
    return decodeMp3(produceMp3(sound, kind).bytes);
}

Samples excerpt(const Samples& samples, double from, double to)
{
    // Times are in seconds, the end is exclusive, and both must lie within the samples.
    return {samples.begin() + sampleCount(from), samples.begin() + sampleCount(to)};
}

double strengthAt(const Samples& samples, double hertz)
{
    // One term of a Fourier transform: a part of the sound at this frequency adds up, while others
    // largely cancel out. Dividing by the number of samples makes excerpts of different lengths
    // comparable.
    std::complex<double> sum;
    for (size_t index = 0; index < samples.size(); ++index)
        sum += std::polar(1.0, fullTurn * hertz * index / sampleRate) * static_cast<double>(samples[index]);
    return std::abs(sum) / samples.size();
}

// How far the strongest frequency within two semitones of `hertz` lies from it.
int centsOff(const Samples& samples, double hertz)
{
    // The map is sorted by strength, so its last entry holds the strongest frequency. Steps of 10
    // cents make the result a multiple of 10, and a tolerance of 10 in the tests allows one step
    // either way.
    std::map<double, int> centsByStrength;
    for (int cents = -200; cents <= 200; cents += 10)
        centsByStrength[strengthAt(samples, hertz * std::exp2(cents / 1200.0))] = cents;
    return centsByStrength.rbegin()->second;
}

Tune shortTune()
{
    // Each of the six bars adds up to 6 counts and has one chord. A note without a length takes
    // one count, as B5 does in the last bar: 5 + 1.
    return {.groove = Groove::Lullaby,
        .beatsPerMinute = 90,
        .lead = Instrument::MusicBox,
        .secondLead = Instrument::Vibraphone,
        .backing = Instrument::Harp,
        .melody = "r:2 E5:4 | G5:6 | F#5:3 D5:3 | G5:6 | C5:2 E5:2 G5:2 | G5:5 B5",
        .chords = "C C D G C G"};
}

TEST(Sound, FaultsAreFoundByMeasure)
{
    const Samples good = heard(effects::boing(200), SoundKind::Effect);
    // Each case spoils its own copy, so the good samples stay as they are for the cases after it.
    const auto changed = [&](auto change) {
        Samples samples = good;
        change(samples);
        return samples;
    };
    struct Case {
        Samples samples;
        SoundKind kind;
        const char* fault;
    };
    const Case cases[]{
        {Samples(1000), SoundKind::Effect, "silent"},
        {good, SoundKind::Blank, "not blank"},
        {good, SoundKind::Voice, "outside the band of voice sounds"},
        {changed([](Samples& samples) { samples[500] = 1; }), SoundKind::Effect, "clipped"},
        {changed([](Samples& samples) { samples.back() = 0.3; }), SoundKind::Effect, "click"},
        {changed([](Samples& samples) { samples.insert(samples.begin(), sampleCount(0.2), 0); }), SoundKind::Effect,
            "starts with silence"},
        {changed([](Samples& samples) { amplify(samples, 0.4); }), SoundKind::Music, "too short"},
    };
    EXPECT_EQ(findFault(good, SoundKind::Effect), std::nullopt);
    // A fault that goes unnoticed becomes the text "no fault", which fails the comparison with a
    // readable message.
    for (const auto& [samples, kind, fault] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, fault, findFault(samples, kind).value_or("no fault"));
    EXPECT_THROW(produceMp3(silence(1), SoundKind::Effect), std::runtime_error);
}

TEST(Sound, EffectsAreTrimmedAndLevelledWhateverTheirSource)
{
    // The two tones differ 500 times in gain, and the faint one starts after a second of silence.
    // Both must come out equally loud, and the faint one must be back to its half second.
    const Samples faint = heard(tone({.seconds = 0.5, .pitch = {440}}).gain(0.01).after(1), SoundKind::Effect);
    const Samples loud = heard(tone({.seconds = 0.5, .pitch = {440}}).gain(5), SoundKind::Effect);
    EXPECT_NEAR(secondsOf(faint), 0.5, 0.01);
    EXPECT_NEAR(peakOf(faint), peakOf(loud), 0.01);
}

TEST(Sound, EachKindIsHeardWithinItsBandAndNeverClips)
{
    struct Case {
        Sound sound;
        SoundKind kind;
        double playedAtVolume;
    };
    const Case cases[]{
        {effects::boing(200), SoundKind::Effect, 1},
        {effects::pop(480), SoundKind::Effect, 1},
        {effects::moo().gain(0.05), SoundKind::Effect, 0.3},
        {spoken("fr", "Joue du piano !"), SoundKind::Voice, 1},
        {spoken("en", "Great job!", Manner::Delighted), SoundKind::Praise, 1},
        {tune(shortTune()), SoundKind::Music, 0.2},
    };
    for (const auto& [sound, kind, volume] : cases) {
        const Mp3 mp3 = produceMp3(sound, kind, volume);
        const Samples samples = decodeMp3(mp3.bytes);
        // The file makes up for the volume at which it is played. At 0.2, about -14 dB, the music
        // itself has to measure some 14 dB above its band to be heard within it.
        EXPECT_NEAR(loudnessOf(samples) + toDecibels(volume), bandOf(kind).loudness, 0.5) << sound.description();
        EXPECT_LT(truePeakOf(samples), 1) << sound.description();
        EXPECT_NEAR(mp3.levels.loudness, loudnessOf(samples), 0.01);
    }
}

TEST(Sound, TheSameRowGivesTheSameBytes)
{
    // Mixes several effects with speech in two languages, so a random seed or leftover state in
    // either would show as differing bytes.
    const Sound sound
        = mix({effects::splash(), effects::moo(), effects::sparkle(), spoken("en", "Hi"), spoken("es", "Hola")});
    EXPECT_TRUE(produceMp3(sound, SoundKind::Effect).bytes == produceMp3(sound, SoundKind::Effect).bytes);
}

TEST(Sound, PianoKeysAreInTune)
{
    SoundTable table;
    addPianoSounds(table);
    // The numbers count white keys from middle C: key4 is F, key6 is A and key10 is the E above
    // the next C.
    const std::pair<const char*, double> keys[]{{"key1", 261.63}, {"key4", 349.23}, {"key6", 440}, {"key10", 659.26}};
    for (const auto& [key, hertz] : keys) {
        const auto& row = table.rows().at(std::string("CommonSounds/PianoGame/Music/newkeys/") + key + ".mp3");
        // The first 0.05 seconds are skipped, as the strike of a note blurs its pitch.
        EXPECT_NEAR(centsOff(excerpt(heard(row.sound, row.kind), 0.05, 0.4), hertz), 0, 10) << key;
    }
}

TEST(Sound, ATuneLastsWholeBarsAndItsLastNoteRingsIntoItsStart)
{
    const Samples samples = heard(tune(shortTune()), SoundKind::Music);
    // Stops the test if it fails, since the excerpts below reach up to second 24.
    ASSERT_EQ(samples.size(), sampleCount(24));

    constexpr double lastNoteHertz = 987.77;
    const double whilePlayed = strengthAt(excerpt(samples, 23.9, 24), lastNoteHertz);
    // The melody opens with a rest, so B5 in the first tenth of a second can be the tail of the
    // last note, carried over the loop. It must keep more than a fifth of its strength.
    EXPECT_GT(strengthAt(excerpt(samples, 0, 0.1), lastNoteHertz), whilePlayed / 5);
    // The third bar's F#5, at 739.99 Hz, already sounds here, so a bar takes 2 seconds and the six
    // bars fill 12 of the 24.
    EXPECT_NEAR(centsOff(excerpt(samples, 4.1, 4.6), 739.99), 0, 10);
}

TEST(Sound, MiswrittenMusicIsRefused)
{
    // An unknown letter, a missing octave and an octave that is no digit.
    for (const char* notes : {"H4", "C", "C#x"})
        EXPECT_THROW(phrase(Instrument::Piano, notes), std::runtime_error) << notes;

    Tune shortBar = shortTune();
    // Shortens the opening rest by one count, which leaves 5 in a bar of 6.
    shortBar.melody.replace(0, 3, "r:1");
    EXPECT_THROW(tune(shortBar), std::runtime_error);

    Tune missingChord = shortTune();
    missingChord.chords = "C C D G C";
    EXPECT_THROW(tune(missingChord), std::runtime_error);
}

TEST(Sound, NoTwoTunesAreTheSame)
{
    SoundTable table;
    addMusicSounds(table);
    std::set<std::string> descriptions;
    // Tunes are compared by their descriptions, without rendering them.
    for (const auto& [path, row] : table.rows())
        EXPECT_TRUE(descriptions.insert(row.sound.description()).second) << path;
}

TEST(Sound, EveryLanguageHasAVoice)
{
    // The text is made of digits, so the same one can be given to every voice.
    for (const char* code : {"en-us", "en-gb", "af", "alb", "az", "id", "bl", "ca", "zh", "hr", "cz", "da", "de", "nl",
             "es", "et", "fl", "fi", "fr", "el", "hu", "it", "jp", "kz", "ko", "lv", "lt", "ms", "nb", "pl", "pt", "ro",
             "ru", "sr", "sk", "sl", "swh", "sv", "th", "tr", "vi", "zu"})
        EXPECT_GT(secondsOf(spoken(code, "-1 2").render()), 0.3) << code;
    EXPECT_THROW(spoken("xx", "1"), std::runtime_error);
    // The English voice is given typographic marks plain, and refuses what it would misread.
    EXPECT_EQ(spoken("en", "Let\u2019s go!").render(), spoken("en", "Let's go!").render());
    EXPECT_THROW(spoken("en", "Tap the \u732b!"), std::runtime_error);
}

TEST(Sound, AnInstructionExistsUnderEveryVoiceCode)
{
    SoundTable table;
    table.instruction("wave", {.en = "Hello", .es = "Hola", .pt = "Olá", .fr = "Salut"});
    for (const std::string code : {"en", "es", "pt", "fr", "blank"})
        EXPECT_TRUE(table.rows().contains("CommonSounds/zz_Games/" + code + "/wave.mp3")) << code;
    // Four languages and the blank one, with no row besides them.
    EXPECT_EQ(table.rows().size(), 5);
}

TEST(Sound, APathCannotHaveTwoSounds)
{
    SoundTable table;
    table.effect("a.mp3", effects::pop(400));
    // Repeating the same sound for a path is accepted; a change of a single hertz is a conflict.
    EXPECT_NO_THROW(table.effect("a.mp3", effects::pop(400)));
    EXPECT_THROW(table.effect("a.mp3", effects::pop(401)), std::runtime_error);
}

}
}
