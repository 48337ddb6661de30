/*
 * Gathers the rows of all the sound tables and uses them to queue jobs, to list sound levels and
 * to check the pace of instructions. Each use collects the table afresh, and the row's path is
 * what finds a job's receipt again. The last two read notes from those receipts, so they come
 * after the jobs.
 */
#include "sound/Sounds.h"

#include "pipeline/Workshop.h"
#include "sound/Pace.h"
#include "sound/SoundJob.h"
#include "sound/tables/Tables.h"

namespace content {

SoundTable collectSounds()
{
    // The order of these calls doesn't show in the result, since the rows are sorted by path.
    SoundTable table;
    addAppSounds(table);
    addFirstRunSounds(table);
    addPromotionSounds(table);
    addMusicSounds(table);
    addEffectSounds(table);
    addPraiseSounds(table);
    addStockSounds(table);
    addDragSounds(table);
    addCarnivalSounds(table);
    addSortingSounds(table);
    addBoardSounds(table);
    addFindingSounds(table);
    addPaintSounds(table);
    addCleaningSounds(table);
    addColoringSounds(table);
    addTappingSounds(table);
    addPoppingSounds(table);
    addTraceSounds(table);
    addPianoSounds(table);
    addPianoTunes(table);
    return table;
}

void addSounds(Jobs& jobs)
{
    const auto table = collectSounds();
    for (const auto& [path, row] : table.rows())
        addSoundJob(jobs, path, row);
}

void writeSoundLevels(const Workshop& workshop, const std::string& path)
{
    std::string table = "path\tkind\theard\tloudness\trms\ttrue peak\tvolume\tseconds\n";
    const auto sounds = collectSounds();
    for (const auto& [soundPath, row] : sounds.rows()) {
        // A sound without a receipt gets no line. The note supplies every column after the path,
        // so it must keep step with the heading above.
        if (const auto* receipt = workshop.receipt(soundPath))
            table += soundPath + '\t' + workshop.cache().load(receipt->notes.at(levelsNote)) + '\n';
    }
    writeFile(path, table);
}

void checkInstructionPace(Workshop& workshop)
{
    std::vector<SpokenLine> lines;
    const auto sounds = collectSounds();
    for (const auto& [path, row] : sounds.rows()) {
        // A job that has failed is named already.
        if (const auto* receipt = workshop.receipt(path); receipt && row.words) {
            const double seconds = std::stod(workshop.cache().load(receipt->notes.at(voicedNote)));
            lines.push_back({path, row.words->languageCode, row.words->text, seconds});
        }
    }
    // All lines are judged in one call, so that a language can be faulted as a whole as well as
    // line by line.
    for (const auto& [name, rule] : paceFaults(lines))
        workshop.fail(name, rule);
}

}
