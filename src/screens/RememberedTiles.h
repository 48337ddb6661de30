#pragma once

#include <optional>
#include <string>

// The tile last tapped on each screen. It is kept on the device, and every change is written at once.
namespace plinkwood::RememberedTiles {

// The name of a place in the strip, whichever category stands there.
std::optional<std::string> category();
void setCategory(const std::string& tileName);

std::optional<std::string> subCategory(int categoryFrame);
void setSubCategory(int categoryFrame, const std::string& tileName);

// Games count from 1.
std::optional<int> game(int list);
void setGame(int list, int game);

}
