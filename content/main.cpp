/*
 * Parses the command line and does one of five things: a full build of the asset tree, a preview
 * sheet, vocabulary sheets, sample icons or launcher icons. The full build makes one Workshop and
 * feeds it two batches of jobs, the screens coming second because they are built from the
 * catalogue, and then delivers. A job that goes wrong is gathered in the workshop's failures,
 * while an exception that leaves the chosen task is caught in main; both give a failing exit code.
 */
#include "fonts/Fonts.h"
#include "games/CatalogueMaker.h"
#include "pipeline/Folders.h"
#include "pipeline/HandWritten.h"
#include "preview/Preview.h"
#include "screens/LauncherIcon.h"
#include "screens/Screens.h"
#include "screens/promotion/SampleIcons.h"
#include "shared/SharedMovies.h"
#include "sound/Sounds.h"
#include "vocabulary/Sheets.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace content {
namespace {

Registry allGames()
{
    Registry games;
    addDragGames(games);
    addPuzzleGames(games);
    addPaintGames(games);
    addTapGames(games);
    addTraceGames(games);
    return games;
}

int generate(const Workshop::Folders& folders)
{
    Workshop workshop(folders);

    Jobs jobs;
    addHandWrittenFiles(jobs);
    addFonts(jobs);
    addSounds(jobs);
    addSharedMovies(jobs);
    workshop.run(jobs);
    writeSoundLevels(workshop, "sound-levels.tsv");
    checkInstructionPace(workshop);

    const auto games = allGames();
    checkPlannedCounts(games, workshop);
    const auto catalogue = makeCatalogue(games, workshop);

    // A batch of its own, since addScreens needs the finished catalogue while it adds the jobs,
    // not only when they run.
    Jobs screens;
    addScreens(screens, catalogue);
    workshop.run(screens);

    // Must follow both runs: it drops files that an earlier delivery listed and no job has made,
    // so before the screens have run it would take theirs for stale.
    workshop.deliver();
    for (const auto& failure : workshop.failures())
        fmt::print(stderr, "error: {}\n", failure);
    // Jobs run are cache misses only, so repeating a successful build with nothing changed reports
    // 0 jobs run and 0 files written.
    fmt::print("{} assets: {} jobs run, {} files written, {} failures\n", workshop.fileCount(), workshop.jobsMade(),
        workshop.filesWritten(), workshop.failures().size());
    return workshop.failures().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
}

int main(int argc, char** argv)
{
    content::Workshop::Folders folders{.sources = content::sourceFolder(), .cache = "cache"};

    CLI::App app("Makes Plinkwood's movies, sounds and fonts.");
    std::string sheetFolder;
    std::string iconFolder;
    std::string launcherIconFolder;
    std::string launcherIconName = "plinkwood";
    // Exactly one option of this group must be given. The preview option stands outside it because
    // it is used together with --out, which then names a PNG file instead of a folder.
    auto* task = app.add_option_group("What to make")->require_option(1);
    task->add_option("--out", folders.output, "The folder of the asset tree, or the PNG file of a preview");
    task->add_option("--vocabulary-sheets", sheetFolder, "A folder for contact sheets of all pictures and backdrops");
    task->add_option("--sample-icons", iconFolder, "A folder for the icons of the sample promotion host");
    auto* launcherIcons = task->add_option(
        "--launcher-icons", launcherIconFolder, "A folder for the app's own icon at every size, as an icon theme");
    app.add_option("--icon-name", launcherIconName, "The file name of the app's icon, without \".png\"")
        ->needs(launcherIcons);
    app.add_option("--cache", folders.cache, "Where finished work is kept")->envname("PLINKWOOD_CACHE");
    content::PreviewRequest preview;
    auto* movies = app.add_option("--preview", preview.movies, "Draw these movies on a contact sheet instead");
    app.add_option("--frames", preview.frames, "The frames to draw, such as 1,10,20")->delimiter(',')->needs(movies);
    app.add_option("--child", preview.child, "Draw only this child, such as mainAct/real")->needs(movies);
    // Returns from main at once on a bad command line or a request for help, before anything is
    // made.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!sheetFolder.empty()) {
            content::writeVocabularySheets(sheetFolder);
            return EXIT_SUCCESS;
        }
        if (!iconFolder.empty()) {
            content::writeSampleIcons(iconFolder);
            return EXIT_SUCCESS;
        }
        if (!launcherIconFolder.empty()) {
            content::writeLauncherIcons(launcherIconFolder, launcherIconName);
            return EXIT_SUCCESS;
        }
        if (preview.movies.empty())
            return content::generate(folders);
        content::writePreview(preview, folders.output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
