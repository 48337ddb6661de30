#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace plinkwood {

class ScrollController;

enum class ScrollAxis { Horizontal, Vertical };

struct ScrollArea {
    // Takes the presses and holds the content. By default an invisible RectangleSprite as large as the stage.
    Ref<Container> rectangle;
    // In the rectangle's units; only its size counts. By default the stage's.
    std::optional<Rect> viewport;
    // In the content's units.
    Point start;
    // The share of the content's measured size that can be scrolled to.
    double scrollRatio = 1;
};

class Utilities {
public:
    // The extra hundredth keeps the edges of the art off the screen.
    static constexpr double fullScreenFraction = 1.01;

    // What to hand a sound player: the path itself when the file is shipped, else its URL in the app's storage.
    static std::string getFileFromString(std::string_view path);

    static void placing(Node&, double x, double y);
    // To a fraction of the stage's height or width, keeping the proportions.
    static void scalingHeight(Node&, double fraction);
    static void scalingwidth(Node&, double fraction);
    // Centred, and a little higher than the stage, as backgrounds and pop-ups are.
    static void fillStage(Node&);

    // The movie's child of that name; a SceneError when there is none. A fraction other than 0 scales it by
    // scalingHeight, and a container takes it out of the movie.
    static Clip& getDisplayObjectFromSWF(
        Container& root, std::string_view name, double fraction = 0, Container* = nullptr);
    static void clean(Container&);
    // Both bounds included.
    static int randomRange(int min, int max);
    // Darkens the button while a finger is on it.
    static void addOverEffect(Scope&, Container& button);

    // Adds the area's rectangle to the container and the content to the rectangle. The controller lives until its
    // name is removed or added again.
    static ScrollController& addScroll(Node& content, Container&, ScrollAxis, const std::string& name, ScrollArea = {});
    // Empties the rectangle, which stays in its container. An unknown name does nothing.
    static void removeScroll(const std::string& name);
};

}
