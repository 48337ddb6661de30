#pragma once

#include "platform/TemporaryFolder.h"
#include "playtest/Session.h"

namespace plinkwood {

// The asset tree as links in a folder of its own, in which a test can lose or spoil a file.
class FragileAssets {
public:
    FragileAssets();

    void lose(const std::string& path) const;
    void replace(const std::string& path, const std::string& bytes) const;
    SessionOptions options() const;

private:
    TemporaryFolder m_folder;
};

}
