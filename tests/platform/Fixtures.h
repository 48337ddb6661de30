#pragma once

#include "platform/Files.h"
#include "platform/Logging.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace plinkwood {

// A test with an empty folder of its own, and the warnings that it has caused.
class WithFolder : public testing::Test {
protected:
    TemporaryFolder temporary;
    Folder folder{temporary.path() + "/data"};
    Files files{.application = folder, .storage = folder};
    std::vector<std::string> warnings;

private:
    LogWatch m_watch{[this](Log::Level, std::string_view message) { warnings.emplace_back(message); }};
};

}
