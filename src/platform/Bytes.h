#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace plinkwood {

// A file's content as a decoder wants it.
inline std::span<const std::uint8_t> asBytes(std::string_view content)
{
    return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

}
