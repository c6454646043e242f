#pragma once
// The party bar, where guests' drinks are mixed. Least form: it opens from its template and shows
// nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class Item;

class PartyDrinkWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused. None preselects no item.
    static PartyDrinkWindow* Of(const Item* item);

    std::string ClassName() const override { return "PartyDrinkWindow"; }

    // The item to show first; none for none.
    const Item* PreselectedItem = nullptr;
};
