#pragma once

#include "kit/Clip.h"

#include <array>

// The answers of the parent questionnaire. A card shows the answer unchosen on frame 1 and chosen on frame 2.

namespace content {

struct AnswerPicture {
    // The app finds the card by "option_" and this.
    std::string word;
    Art art;
};

// For the questions after the first: the age, what to practise, the games and the skills.
std::vector<std::array<AnswerPicture, 4>> answerPictures();

// A tall card has its label under the picture, and a wide one beside it. `zoom` magnifies the app's type size.
Clip answerCard(const Art& picture, Size, Color, double zoom);
// A child who waves once the app plays its `Anim`. The label is the page's, and belongs in the lowest quarter.
Clip childCard(std::string_view iconName, Size, Color);

}
