#pragma once

#include "promotion/FeedList.h"
#include "promotion/ImagesLoader.h"

namespace plinkwood {

// All that one feed does differently from another.
struct FeedDesign {
    // Which version on the host brings a download.
    enum class DownloadWhen { Newer, Different };
    enum class Clearing { Never, BeforeDownload, AtEveryStart };
    enum class Fields { All, WithoutIdAndAppName };

    std::string_view versionName;
    std::string_view listName;
    std::string_view cacheFolder;
    std::string_view localListName;
    std::string_view storedObject;
    DownloadWhen downloadWhen;
    Clearing clearing;
    Fields fields = Fields::All;
};

// A list of promoted apps on the promotion host, kept on the device with its icons and fetched again only when its
// version file says so. It runs once: any failure leaves it not ready until the app's next start.
class PromotionFeed {
public:
    explicit PromotionFeed(const FeedDesign& design)
        : m_design(design)
    {
    }

    // Does nothing when the settings name no host.
    void init();
    const ImagesLoader& images() const { return m_images; }

private:
    using OnBody = void (PromotionFeed::*)(const std::string&);

    void request(const std::string& url, OnBody);
    void onVersionLoaded(const std::string& text);
    void onXmlLoaded(const std::string& xml);
    // These two fetch and keep one entry's icon.
    void downloadMoreAppsButton();
    void writeDownloadButton(const std::string& bytes);
    void startLoader();
    void deleteOldMoreApps();
    bool writeToCache(std::string_view name, std::string_view bytes) const;
    StoredObject& record() const;

    FeedDesign m_design;
    Scope m_scope{theRuntime()};
    ImagesLoader m_images;
    // Of the download under way.
    double m_fetchedVersion = 0;
    FeedList m_list;
    std::size_t m_entryIndex = 0;
};

}
