#pragma once
// The party kitchen, where guests' dishes are cooked. Least form: it opens from its template and
// shows nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class Item;

class PartyKitchenWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused. None preselects no item.
    static PartyKitchenWindow* Of(const Item* item);

    std::string ClassName() const override { return "PartyKitchenWindow"; }

    // The item to show first; none for none.
    const Item* PreselectedItem = nullptr;
};
