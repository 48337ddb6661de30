#pragma once

#include <string>

namespace content {

// Writes PNG contact sheets of every picture of the vocabulary, with its name, and of every backdrop.
void writeVocabularySheets(const std::string& folder);

}
