#pragma once

#include "platform/Files.h"

#include <map>

namespace plinkwood {

class AnalyticsKit {
public:
    using Params = std::map<std::string, std::string>;

    virtual ~AnalyticsKit() = default;

    virtual bool isSupported() const { return true; }
    virtual void initialise() {}
    // False when the event is lost.
    virtual bool logEvent(const std::string& name, const Params&) = 0;
};

// Appends each event as a line of JSON to a file in the folder, which starts afresh when it is full. Nothing leaves
// the device. A file that cannot be read is left as it is, and the events go nowhere.
class LocalAnalytics final : public AnalyticsKit {
public:
    static constexpr auto fileName = "analytics.jsonl";
    static constexpr std::size_t defaultByteLimit = 256 * 1024;

    explicit LocalAnalytics(Folder folder, std::size_t byteLimit = defaultByteLimit)
        : m_folder(std::move(folder))
        , m_byteLimit(byteLimit)
    {
    }

    bool logEvent(const std::string& name, const Params&) override;

private:
    Folder m_folder;
    std::size_t m_byteLimit;
    bool m_leavesLogAlone = false;
};

}
