#pragma once

#include <string>
#include <string_view>

namespace content {

// The path of one of the stock sounds, such as "cow".
inline std::string stockSound(std::string_view name)
{
    return "CommonSounds/Stock/" + std::string(name) + ".mp3";
}

}
