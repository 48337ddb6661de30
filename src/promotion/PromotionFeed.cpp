/*
 * Refreshes a cached list of promoted apps through a chain of requests: the version file, the XML
 * list, then the icons one after another. Each reply handler starts the next request, so
 * m_fetchedVersion, m_list and m_entryIndex carry the download from one callback to the next. The
 * image loader starts either at once, when the stored version will do, or after the last icon has
 * been written. A request, parse or write that fails simply ends the chain.
 */
#include "promotion/PromotionFeed.h"

#include "core/PlatformAccess.h"
#include "runtime/Log.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto versionKey = "versionNumber";

std::string promotionHost()
{
    // The paths built from the host begin with a slash of their own, so one at its end is dropped.
    std::string host = thePlatform().settings.text("promotion_host");
    if (host.ends_with('/'))
        host.pop_back();
    return host;
}

}

void PromotionFeed::init()
{
    std::string host = promotionHost();
    if (host.empty())
        return;

    if (m_design.clearing == FeedDesign::Clearing::AtEveryStart)
        deleteOldMoreApps();
    // Tests for an absent number, not for zero: a stored 0 is left as it is.
    if (!record().number(versionKey)) {
        record().setNumber(versionKey, 0);
        record().flush();
    }
    request(fmt::format("{}/versionInfo/{}.txt", host, m_design.versionName), &PromotionFeed::onVersionLoaded);
}

void PromotionFeed::request(const std::string& url, OnBody onBody)
{
    thePlatform().http->get(m_scope, url, [this, onBody](const HttpResponse& response) {
        if (response.ok())
            (this->*onBody)(response.body);
        else
            Log::debug("MoreApps :: {}", response.error);
    });
}

void PromotionFeed::onVersionLoaded(const std::string& text)
{
    double stored = record().number(versionKey).value_or(0);
    m_fetchedVersion = feedNumber(text);
    Log::debug("{}: version {} is stored and {} is offered", m_design.listName, stored, m_fetchedVersion);

    bool wantsNewer = m_design.downloadWhen == FeedDesign::DownloadWhen::Newer;
    // With 3 stored and 2 offered, Newer keeps what is there while Different downloads, which lets
    // the host take such a feed back to an earlier version.
    bool isOutOfDate = wantsNewer ? stored < m_fetchedVersion : stored != m_fetchedVersion;
    if (!isOutOfDate) {
        startLoader();
        return;
    }

    // Comes before the list is requested, so a download that fails from here on leaves the feed
    // without its old icons.
    if (m_design.clearing != FeedDesign::Clearing::Never)
        deleteOldMoreApps();
    request(fmt::format("{}/xmlForThumbs/{}.xml", promotionHost(), m_design.listName), &PromotionFeed::onXmlLoaded);
}

void PromotionFeed::onXmlLoaded(const std::string& xml)
{
    if (!writeToCache(m_design.localListName, xml))
        return;
    auto list = FeedList::parse(xml);
    if (!list)
        return;

    m_list = std::move(*list);
    // Blanked before the list is stored, so the record gets the empty fields too.
    if (m_design.fields == FeedDesign::Fields::WithoutIdAndAppName) {
        for (auto& entry : m_list.entries)
            entry.id = entry.appName = "";
    }
    downloadMoreAppsButton();
}

void PromotionFeed::downloadMoreAppsButton()
{
    request(m_list.entries[m_entryIndex].downloadLink, &PromotionFeed::writeDownloadButton);
}

void PromotionFeed::writeDownloadButton(const std::string& bytes)
{
    // The name becomes a file name in the cache folder. One that is not plain ends the whole
    // download, not just this entry's part.
    const MoreAppsEntry& entry = m_list.entries[m_entryIndex];
    if (!entry.hasPlainName() || !writeToCache(entry.name, bytes))
        return;
    // With three entries the index goes 0, 1, 2, and the third icon falls through to the storing
    // below.
    if (++m_entryIndex < m_list.entries.size()) {
        downloadMoreAppsButton();
        return;
    }

    // Only now, so that the record never names an icon that is not on disk.
    std::exchange(m_list, {}).storeIn(record());
    record().setNumber(versionKey, m_fetchedVersion);
    record().flush();
    startLoader();
}

void PromotionFeed::startLoader()
{
    m_images.init(std::string(m_design.cacheFolder), FeedList::entriesStoredIn(record()));
}

void PromotionFeed::deleteOldMoreApps()
{
    record().clear();
    thePlatform().files.storage.remove(m_design.cacheFolder);
}

bool PromotionFeed::writeToCache(std::string_view name, std::string_view bytes) const
{
    return thePlatform().files.storage.write(fmt::format("{}/{}", m_design.cacheFolder, name), bytes);
}

StoredObject& PromotionFeed::record() const
{
    return storedObject(m_design.storedObject);
}

}
