#include "pipeline/HandWritten.h"

#include "pipeline/Folders.h"

#include <filesystem>

namespace content {

void addHandWrittenFiles(Jobs& jobs)
{
    auto const folder = handWrittenFolder();
    for (auto const& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        auto bytes = readFile(entry.path());
        jobs.add(entry.path().lexically_relative(folder), digest(bytes), [bytes] { return bytes; });
    }
}

}
