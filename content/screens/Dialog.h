#pragma once

#include "kit/Clip.h"

#include <string_view>

// What the pop-ups and pages for parents are put together from. Each is centred on the origin.

namespace content::dialog {

// A transparent clip as high as the stage, by which the app scales a pop-up.
Clip stageHigh();
// A rounded card in a white rim, above a soft shadow.
Art card(Size, Paint = palette::cream);
// The same, with a coloured band along its top.
Art card(Size, Color band, double bandHeight);
// The head of an animal that looks over an edge at the origin. Add it before the card, and `paws` after.
Clip peeking(std::string_view iconName, double side);
Art paws(Color, double side);
Button closeButton();

// Adds a text field for the app to fill, that covers `box`. The app's type sizes are magnified by `zoom`.
Child& addField(Clip&, std::string name, const Rect& box, Color = palette::ink, double zoom = 1);
// A pill with a field of that name on it.
Clip labelledButton(Size, Color, std::string fieldName);

}
