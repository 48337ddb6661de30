#pragma once

#include <string_view>

namespace content {

class Jobs;

/// One job for every row of the tables in sound/tables.
void addSounds(Jobs&);

/// Whether a file is made for this path in the asset tree. As in the app, a leading slash is ignored.
bool hasSound(std::string_view path);

}
