#pragma once

#include <string>
#include <vector>

namespace content {

struct PreviewRequest {
    // Paths of movie files. A game in the asset tree is shown on its backdrop.
    std::vector<std::string> movies;
    // One picture of each movie for each of these, counted in frames of playing by itself.
    std::vector<int> frames{1};
    // A path of names, such as "mainAct/real", to show only that child, even if it is hidden.
    std::string child;
};

// Writes a contact sheet as a PNG file. Each picture has the movie's origin in its middle.
void writePreview(const PreviewRequest&, const std::string& file);

}
