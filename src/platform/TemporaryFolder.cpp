/*
 * Makes a uniquely named folder and deletes it recursively on destruction.
 */
#include "platform/TemporaryFolder.h"

#include <filesystem>

namespace plinkwood {

TemporaryFolder::TemporaryFolder()
    : m_path(std::filesystem::temp_directory_path() / "plinkwood-XXXXXX")
{
    // mkdtemp replaces the XXXXXX inside m_path itself, which then names the new folder.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}
