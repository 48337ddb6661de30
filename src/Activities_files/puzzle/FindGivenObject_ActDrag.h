#pragma once

#include "Activities_files/puzzle/DraggedSearch.h"

namespace plinkwood {

// The objects, "obj1" and so on, lie in the scene itself. The end waits for the carrier's `items`.
class FindGivenObject_ActDrag final : public DraggedSearch {
public:
    FindGivenObject_ActDrag(Stage&, std::string voiceCode);

private:
    void start() override;
    void onUp(Clip& object) override;
    void take(Clip& object);
    void end(Millis praiseAfter, Millis reportAfter);

    bool m_endWaitsForItems = false;
};

}
