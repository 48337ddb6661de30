#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace plinkwood {

// One question of the parent questionnaire. Keys are those of its text file.
struct Question {
    enum class Topic { Gender, Age, Interests };

    struct Answer {
        // Its clip is named "option_" and this word.
        std::string_view word;
        std::string_view labelKey;
        // What is recorded, where that is not the word.
        std::string_view value = word;
    };

    // A wording that depends on the child.
    struct ByGender {
        std::string_view girl;
        std::string_view boy;
    };

    bool takesSeveralAnswers() const { return topic == Topic::Interests; }

    Topic topic;
    ByGender textKey;
    // The English text under this key names the question in the analytics.
    std::string_view analyticsKey;
    std::string_view journeyState;
    // "{}" stands for "girl" or "boy".
    std::string_view voiceOver;
    std::vector<Answer> answers;
};

// In the order in which they are asked.
const std::array<Question, 5>& allQuestions();

}
