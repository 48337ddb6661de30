#include "pipeline/Job.h"

namespace content {

Source::Source(const std::source_location& location)
    : path(location.file_name())
{
    // Compilers and their caches spell the way to the source folder as they please.
    constexpr std::string_view folder = "content/";
    if (const auto start = path.rfind(folder); start != std::string::npos)
        path.erase(0, start + folder.size());
}

Source::Source(const char* pathInSourceFolder)
    : path(pathInSourceFolder)
{
}

void Jobs::add(std::string path, std::string key, std::function<Bytes()> make, Source source)
{
    auto makeProducts = [path, make = std::move(make)] { return Products{.files = {{path, make()}}}; };
    add({std::move(path), std::move(key), std::move(makeProducts), std::move(source)});
}

}
