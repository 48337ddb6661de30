#pragma once

#include "Activities_files/puzzle/ObjectSearch.h"

namespace plinkwood {

// The child taps the object that is shown, and it vanishes. Whatever has "obj" in its name takes taps, the indicator
// too; those that are never asked for are wrong choices.
class FindGivenObject_Act final : public ObjectSearch {
public:
    using ObjectSearch::ObjectSearch;

private:
    void start() override;
    void checkFound(Clip& object);
};

}
