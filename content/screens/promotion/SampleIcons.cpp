/*
 * Writes one PNG per sibling app, counting through the enum's values from 0 and naming each file
 * after its app.
 */
#include "screens/promotion/SampleIcons.h"

#include "kit/Raster.h"
#include "screens/promotion/SiblingApps.h"

namespace content {

void writeSampleIcons(const std::string& folder)
{
    constexpr double side = 256;
    for (int index = 0; index < siblingAppCount; ++index) {
        const auto app = static_cast<SiblingApp>(index);
        writePng(appIcon(app, side), folder + "/" + std::string(nameOf(app)) + ".png");
    }
}

}
