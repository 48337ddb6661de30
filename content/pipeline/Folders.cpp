/*
 * Builds the generator's fixed folder paths on PROJECT_FOLDER, which is set at compile time.
 */
#include "pipeline/Folders.h"

namespace content {

std::string sourceFolder()
{
    return PROJECT_FOLDER "/content";
}

std::string packagesFolder()
{
    return sourceFolder() + "/node_modules";
}

std::string handWrittenFolder()
{
    return PROJECT_FOLDER "/assets";
}

}
