/*
 * Adds one job for each regular file below the hand-written folder, reading the bytes at once.
 */
#include "pipeline/HandWritten.h"

#include "pipeline/Folders.h"

#include <filesystem>

namespace content {

void addHandWrittenFiles(Jobs& jobs)
{
    const auto folder = handWrittenFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        auto bytes = readFile(entry.path());
        // The digest serves as key because these files lie outside the indexed sources.
        jobs.add(entry.path().lexically_relative(folder), digest(bytes), [bytes] { return bytes; });
    }
}

}
