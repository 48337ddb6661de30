#include "fonts/Fonts.h"
#include "pipeline/Folders.h"
#include "pipeline/HandWritten.h"
#include "pipeline/Workshop.h"
#include "sound/Sounds.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace content {
namespace {

int generate(Workshop::Folders const& folders)
{
    Workshop workshop(folders);

    Jobs jobs;
    addHandWrittenFiles(jobs);
    addFonts(jobs);
    addSounds(jobs);
    workshop.run(jobs);

    workshop.deliver();
    for (auto const& failure : workshop.failures())
        fmt::print(stderr, "error: {}\n", failure);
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
    app.add_option("--out", folders.output, "The asset tree; files in it that are not assets are deleted")->required();
    app.add_option("--cache", folders.cache, "Where finished work is kept")->envname("PLINKWOOD_CACHE");
    CLI11_PARSE(app, argc, argv);

    try {
        return content::generate(folders);
    } catch (std::exception const& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
