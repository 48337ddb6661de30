/*
 * Offers helpers that size and place nodes against the stage, find files, shade buttons and set up
 * scrolling. Sizes are worked out from the stage's measures once, at the call. Scrolling alone
 * keeps state here: a per-run registry holds the controllers by name, and both addScroll and
 * removeScroll work on it.
 */
#include "core/Utilities.h"

#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/ui/RectangleSprite.h"
#include "core/ui/ScrollController.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

constexpr double overEffectStrength = 0.5;

struct ScrollRegistry {
    struct Area {
        std::unique_ptr<ScrollController> controller;
        Ref<Container> rectangle;
    };

    std::map<std::string, Area> areas;
};

}

std::string Utilities::getFileFromString(std::string_view path)
{
    auto& files = thePlatform().files;
    // A shipped file wins over a stored one with the same path. The storage is not checked, so a
    // URL comes back even for a file that is in neither place.
    return files.application.exists(path) ? std::string(path) : files.storage.urlOf(path);
}

void Utilities::placing(Node& node, double x, double y)
{
    node.setPosition({x, y});
}

void Utilities::scalingHeight(Node& node, double fraction)
{
    node.scaleToHeight(fraction * Global::_height());
}

void Utilities::scalingwidth(Node& node, double fraction)
{
    node.scaleToWidth(fraction * Global::_width());
}

void Utilities::fillStage(Node& node)
{
    // On a stage 1000 high the node becomes 1010 high; if its origin is its middle, it reaches 5
    // past the top and the bottom.
    scalingHeight(node, fullScreenFraction);
    node.setPosition(Global::stageCenter());
}

Clip& Utilities::getDisplayObjectFromSWF(Container& root, std::string_view name, double fraction, Container* container)
{
    Clip& child = root.require(name);
    if (fraction != 0)
        scalingHeight(child, fraction);
    if (container)
        container->add(child);
    return child;
}

void Utilities::clean(Container& container)
{
    container.removeAll();
}

int Utilities::randomRange(int min, int max)
{
    return theRuntime().random().range(min, max);
}

void Utilities::addOverEffect(Scope& scope, Container& button)
{
    // The handlers hold a plain reference, so the button must live as long as they can run.
    scope.on(button, Touch::RollOver,
        [&button] { button.setColorTransform(ColorTransform::tint(0x000000, overEffectStrength)); });
    // A press can end by sliding off or by lifting the finger, and either one resets the transform
    // to the default, not to what it was before the press.
    for (auto end : {Touch::RollOut, Touch::Release})
        scope.on(button, end, [&button] { button.setColorTransform({}); });
}

ScrollController& Utilities::addScroll(
    Node& content, Container& container, ScrollAxis axis, const std::string& name, ScrollArea area)
{
    Rect wholeStage{0, 0, Global::_width(), Global::_height()};
    if (!area.rectangle)
        area.rectangle = make<RectangleSprite>(0x0000ff, 0, 0, wholeStage.width, wholeStage.height, 0);
    container.add(area.rectangle).add(content);

    auto& entry = singleton<ScrollRegistry>().areas[name];
    // Destroys the controller that had this name before, so references to it from an earlier call
    // end here. Its rectangle is not emptied, as removeScroll would do.
    entry = {std::make_unique<ScrollController>(), area.rectangle};

    auto& controller = *entry.controller;
    controller.horizontalScrollingEnabled = axis == ScrollAxis::Horizontal;
    controller.verticalScrollingEnabled = axis == ScrollAxis::Vertical;
    controller.addScrollControll(content, *area.rectangle, area.viewport.value_or(wholeStage), area.scrollRatio);
    controller.scrollTo(area.start);
    return controller;
}

void Utilities::removeScroll(const std::string& name)
{
    // extract takes the area off the registry but keeps it alive until the end of the if, so the
    // rectangle can still be emptied before the controller goes.
    if (auto entry = singleton<ScrollRegistry>().areas.extract(name))
        entry.mapped().rectangle->removeAll();
}

}
