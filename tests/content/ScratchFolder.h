/*
 * Gives a test a folder of its own under the system's temporary directory.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace content {

// An empty folder that is deleted with the object.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // Replaces the X's inside m_path itself, so the member holds the real name afterwards.
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot make " + m_path);
    }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "plinkwood-content-XXXXXX";
};

}
