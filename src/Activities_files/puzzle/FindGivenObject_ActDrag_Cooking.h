#pragma once

#include "Activities_files/puzzle/DraggedSearch.h"

namespace plinkwood {

// The ingredients lie in `panel`, as "set_1/obj5/objItem5". When half of them are used, "set_2" takes the place of
// "set_1". After the last, the carrier plays on to its last frame: the dish is cooked.
class FindGivenObject_ActDrag_Cooking final : public DraggedSearch {
public:
    FindGivenObject_ActDrag_Cooking(Stage&, std::string voiceCode);

private:
    void start() override;
    void onUp(Clip& item) override;
    void switchSetsHalfway();
    void cook();

    int m_itemCount = 0;
};

}
