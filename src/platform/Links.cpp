#include "platform/Links.h"

#include "runtime/Journal.h"
#include "runtime/Log.h"

#include <algorithm>
#include <array>

namespace plinkwood {

namespace {

// Feeds supply links, and the system would hand any other scheme to whatever program has claimed it.
constexpr std::array<std::string_view, 5> schemes{"https://", "http://", "mailto:", "market://", "amzn://"};

bool leadsSomewhere(std::string_view url)
{
    return std::ranges::any_of(schemes, [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '?'
            && url[scheme.size()] != '/';
    });
}

}

bool Links::open(const std::string& url)
{
    if (!leadsSomewhere(url)) {
        // Not the link itself, which may hold identifiers from the settings.
        Log::debug("A link has no address to open");
        return false;
    }
    m_journal.note({Journal::Kind::Url, url});
    return launch(url);
}

}
