#pragma once

#include "runtime/Forward.h"

#include <string_view>

namespace plinkwood {

// Decodes a PNG, JPEG or GIF. Null for anything else, and for one of more than 4096 pixels a side.
Ref<Bitmap> decodeImage(std::string_view bytes);

}
