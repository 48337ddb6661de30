#pragma once

#include "core/ui/ScrollController.h"

namespace plinkwood {

// The settings page's language button, and the scrolling list of all languages that takes its place when it is tapped.
class LanguagePicker {
public:
    // Gets the position of the language, from 1.
    using OnPick = std::function<void(int position)>;

    // The page is in stage units, and must outlive the picker.
    LanguagePicker(Container& page, OnPick);

private:
    void clear();
    void addButton();
    void openList(Size button);
    void pick(int position);

    OnPick m_onPick;
    // The button or the open list, and its listeners.
    Container& m_holder;
    Scope m_scope;
    ScrollController m_scroller;
    double m_pressY = 0;
};

}
