/*
 * Describes four promotion feeds as constants and gives each a static front through the Feed
 * template. The design is the template's argument, so each has its own PromotionFeed behind the
 * same calls. Callers start a feed with init and ask isLoadingDone before they rely on the whole
 * list.
 */
#pragma once

#include "promotion/PromotionFeed.h"

namespace plinkwood {

namespace FeedDesigns {

using enum FeedDesign::DownloadWhen;
using enum FeedDesign::Clearing;

// Being inline makes this one object across the program. A plain constexpr would be a separate
// object in each source file, and Feed of it a separate type with its own singleton.
inline constexpr FeedDesign homeColumn{
    .versionName = "Derezuvuriruza-BottomMoreapps_Android",
    .listName = "Derezuvuriruza-BottomMoreapps_Android",
    .cacheFolder = "DynamicMoreApps",
    .localListName = "DynamicMoreApps.xml",
    .storedObject = "DynamicMoreApps",
    .downloadWhen = Newer,
    .clearing = Never,
    .fields = FeedDesign::Fields::WithoutIdAndAppName,
};

// The local list has the same file name as homeColumn's, so the two feeds are told apart by
// cacheFolder and storedObject. A new design needs its own values for both.
inline constexpr FeedDesign preHome{
    .versionName = "Derezuvuriruza-wagglebeestyle_Android",
    .listName = "Derezuvuriruza-wagglebeestyle_Android",
    .cacheFolder = "SplashScreenMoreApps",
    .localListName = "DynamicMoreApps.xml",
    .storedObject = "SplashScreenMoreApps",
    .downloadWhen = Different,
    .clearing = BeforeDownload,
};

inline constexpr FeedDesign exitQuestion{
    // So it is spelt on the host.
    .versionName = "Plinkwood-ExitMoreapps_Andriod",
    .listName = "Plinkwood-ExitMoreapps_Android",
    .cacheFolder = "ExitMoreApps",
    .localListName = "DynamicMoreApps.xml",
    .storedObject = "ExitMoreApps",
    .downloadWhen = Different,
    .clearing = AtEveryStart,
};

inline constexpr FeedDesign appsHub{
    .versionName = "Plinkwood-MixMoreapps_Android",
    .listName = "Plinkwood-MixMoreapps_Android",
    .cacheFolder = "AppsHubContent",
    .localListName = "MoreApps.xml",
    .storedObject = "AppsHubData",
    .downloadWhen = Newer,
    .clearing = Never,
};

}

// This run's one feed of a design.
template<const FeedDesign& design>
class Feed {
public:
    static void init() { feed().init(); }
    // Once true, the list is complete and not empty, and stays so.
    static bool isLoadingDone() { return feed().images().isLoadingDone(); }
    // The list itself, not a copy: it may be empty or partly filled until isLoadingDone is true.
    static const std::vector<LoadedImage>& getLoadedImages() { return feed().images().loadedImages(); }

private:
    // Nested in the template so that each design has its own type to look up. A singleton of
    // PromotionFeed itself would be shared by the designs.
    struct ThisRun {
        PromotionFeed feed{design};
    };

    static PromotionFeed& feed() { return singleton<ThisRun>().feed; }
};

using MoreApps = Feed<FeedDesigns::homeColumn>;
using SplashScreenMoreApps = Feed<FeedDesigns::preHome>;
using ExitMoreApps = Feed<FeedDesigns::exitQuestion>;

// Kept up to date, though no screen shows it.
class AppsHubImageLoader : public Feed<FeedDesigns::appsHub> {
public:
    static bool isAppsHubImagesLoaded() { return isLoadingDone(); }
};

}
