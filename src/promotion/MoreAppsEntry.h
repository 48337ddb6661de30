#pragma once

#include "runtime/Forward.h"

#include <string>

namespace plinkwood {

// One promoted app, as its feed describes it. All of it is outside input.
struct MoreAppsEntry {
    bool isStoreEntry() const { return type == "appstore"; }
    bool isPageEntry() const { return type == "html"; }
    // Whether `name` names a file directly inside a folder.
    bool hasPlainName() const;
    // `scale` as a number; a modest size when it is none, or is no fraction of the stage.
    double heightFraction() const;

    // Where the icon is fetched from, and its file name in the cache.
    std::string downloadLink;
    std::string name;
    std::string type;
    // The icon's height as a fraction of the stage's.
    std::string scale;
    std::string autoplay;
    std::string clickLink;
    std::string id;
    std::string appName;
};

struct LoadedImage {
    MoreAppsEntry data;
    // Holds the decoded image, top-left corner on its origin. Every reader scales, places and adopts this same node.
    Ref<Container> icon;
};

// White space is ignored and an empty text is 0; anything else that is no finite number is not-a-number.
double feedNumber(std::string_view text);

}
