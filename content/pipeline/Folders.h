#pragma once

#include <string>

namespace content {

// Absolute paths, without a closing slash.

// The generator's own sources.
std::string sourceFolder();
// The installed npm packages.
std::string packagesFolder();
// The hand-written data that is shipped as it stands.
std::string handWrittenFolder();

}
