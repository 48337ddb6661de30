#pragma once

#include "platform/Storage.h"

namespace plinkwood {

// The stored object that holds the progress record.
StoredObject& userDetails();
// Sets a name to true in one of its maps, and writes it back.
void markInUserDetails(std::string_view mapKey, const std::string& name);

// An empty map in place of a stored value of any other type.
nlohmann::json asMap(const nlohmann::json&);

}
