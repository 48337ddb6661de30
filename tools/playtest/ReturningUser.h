#pragma once

#include "playtest/Session.h"

namespace plinkwood {

// The same options for a device on which the questionnaire has been answered, so that start-up leads home.
inline SessionOptions asReturningUser(SessionOptions options = {})
{
    options.prepare = [prepare = options.prepare](Runtime& runtime, Platform& platform) {
        platform.storage.open("OnBoardingdoneuser").setText("Boardingdone", "OnBoardingdoneuser");
        if (prepare)
            prepare(runtime, platform);
    };
    return options;
}

}
