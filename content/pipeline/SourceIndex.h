#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

// Knows which sources a piece of the generator is made of. Paths are relative to the source folder.
class SourceIndex {
public:
    explicit SourceIndex(std::string folder);

    // Changes whenever `path`, a source that it leans on, the package lock or the movie schema changes.
    const std::string& fingerprint(const std::string& path);

private:
    struct File {
        std::string digest;
        std::vector<std::string> needs;
    };

    void read(const std::string& path);
    void attachToHeaders(const std::string& path);
    void collect(const std::string& path, std::set<std::string>& closure) const;

    std::string m_folder;
    std::map<std::string, File> m_files;
    std::map<std::string, std::string> m_fingerprints;
};

}
