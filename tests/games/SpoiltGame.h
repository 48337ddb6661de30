#pragma once

#include "engine/ActivityRegistry.h"
#include "engine/GameManager.h"
#include "engine/RunningGame.h"

namespace plinkwood {

using Mischief = void (*)(Clip& activityRoot);

// Plays the running game with its shipped class, after some mischief of its own.
template<Mischief mischief>
class SpoiltGame final : public Activity {
public:
    SpoiltGame(Stage& stage, std::string voiceCode)
    {
        const std::string& className = GameManager::getInstance().game()->entry().class_name;
        m_shipped = ActivityRegistry().find(className)->create(stage, std::move(voiceCode));
    }

    void loadGame(const GameSetup& setup) override
    {
        mischief(*setup.activityRoot);
        m_shipped->loadGame(setup);
    }

    void removeAllStuff() override { m_shipped->removeAllStuff(); }

private:
    std::unique_ptr<Activity> m_shipped;
};

// Holds for the rest of this run of the app.
template<Mischief mischief>
void spoilClass(std::string_view className)
{
    ActivityRegistry::getInstance().add(activityClass<SpoiltGame<mischief>>(className));
}

}
