#include "services/Achievements.h"

#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"

namespace plinkwood {

std::string Achievement::id() const
{
    return thePlatform().settings.text("achievement_id_prefix") + "achievement_" + std::string(name);
}

std::string Achievement::title() const
{
    return activities_MainDoc::getInstance().getButtonText("Achievement_" + std::string(name));
}

}
