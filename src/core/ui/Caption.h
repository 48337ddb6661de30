#pragma once

#include "core/Languages.h"
#include "runtime/Color.h"
#include "runtime/Forward.h"

#include <optional>
#include <string>

namespace plinkwood {

// Sets a text midway between the top and the bottom of its field, and smaller than `size` only if its lines would not
// fit. This moves the field: put it back before setting another text. Without a colour the field keeps its own.
void setCaption(TextField&, const LanguageFont&, std::string text, double size, std::optional<Rgb> color = {});
// The same in the current language's font.
void setCaption(TextField&, std::string text, double size, std::optional<Rgb> color = {});
// A tile may lack the field: nothing happens then.
void setCaption(TextField*, std::string text, double size, Rgb color);

}
