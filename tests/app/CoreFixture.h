/*
 * Builds the app's core services on virtual time for tests that need no session, and records
 * journal entries and log messages as they occur. The members depend on one another in the order
 * of their declaration: the runtime takes the clock and the audio, the platform takes the
 * runtime's journal, and the singletons take both. They are destroyed in reverse, so the scope
 * goes first and the records last.
 */
#pragma once

#include "app/AppDocument.h"
#include "core/PlatformAccess.h"
#include "platform/CurlHttp.h"
#include "platform/Logging.h"
#include "platform/TemporaryFolder.h"
#include "platform/audio/SilentAudio.h"
#include "runtime/Runtime.h"

#include <gmock/gmock.h>

namespace plinkwood {

// The app core on the real assets and an empty stage, with no start-up and no screens.
class CoreFixture : public testing::Test {
protected:
    // Only entries made after the runtime's construction are copied to the record, which no test
    // step clears by itself.
    CoreFixture()
    {
        runtime.journal().observe([this](const Journal::Entry& entry) { journal.push_back(entry); });
        singletons.provide<activities_MainDoc, AppDocument>();
    }

    void wait(Millis span) { runtime.advance(clock, span); }

    std::vector<std::string> namesOf(Journal::Kind kind) const
    {
        std::vector<std::string> names;
        for (auto& entry : journal) {
            if (entry.kind == kind)
                names.push_back(entry.name);
        }
        return names;
    }

    std::vector<Journal::Entry> journal;
    std::vector<std::string> problems;
    // Messages of every level that the watch receives count as problems, since the level is
    // ignored.
    LogWatch logWatch{[this](Log::Level, std::string_view message) { problems.emplace_back(message); }};

    TemporaryFolder data;
    Files files{.application = Folder(findApplicationFolder()), .storage = Folder(data.path())};
    VirtualClock clock;
    SilentAudio audio{files};
    Runtime runtime{{1280, 720}, clock, audio, 1};
    Platform platform{
        .files = files,
        .settings = Settings(files.application),
        .storage = Storage(files.storage),
        .device = std::make_unique<Device>(DeviceFacts{}),
        .http = std::make_unique<CurlHttp>(),
        .links = std::make_unique<Links>(runtime.journal()),
        .haptics = std::make_unique<Haptics>(runtime.journal()),
    };
    Singletons singletons{runtime, platform};
    Scope scope{runtime};
};

}
