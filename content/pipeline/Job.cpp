/*
 * Reduces the one-file form of a job to the general form, and trims compiler paths to the form
 * that SourceIndex uses.
 */
#include "pipeline/Job.h"

namespace content {

Source Source::compiledFrom(const char* compilersPath)
{
    Source source(compilersPath);
    // Compilers and their caches spell the way to the source folder as they please.
    constexpr std::string_view folder = "content/";
    // The last match counts: "/work/content/pipeline/HandWritten.cpp" becomes
    // "pipeline/HandWritten.cpp".
    if (const auto start = source.path.rfind(folder); start != std::string::npos)
        source.path.erase(0, start + folder.size());
    return source;
}

Source::Source(const char* pathInSourceFolder)
    : path(pathInSourceFolder)
{
}

void Jobs::add(std::string path, std::string key, std::function<Bytes()> make, Source source)
{
    // Copies `path`, since the next line moves the original into the job's name.
    auto makeProducts = [path, make = std::move(make)] { return Products{.files = {{path, make()}}}; };
    add({std::move(path), std::move(key), std::move(makeProducts), std::move(source)});
}

}
