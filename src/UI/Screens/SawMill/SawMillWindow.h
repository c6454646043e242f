#pragma once
// The sawmill window over the items the sawmill has set aside. This first
// form only holds the list it shows.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>
#include <string>
#include <vector>

class SawMillWindow : public AbstractWindow {
public:
    // Opens it on the window controller; null when there is none or it refuses.
    static SawMillWindow* Of(std::vector<ItemCount> items);

    std::string ClassName() const override { return "SawMillWindow"; }
    const std::vector<ItemCount>& Items() const { return _items; }

private:
    std::vector<ItemCount> _items;
};
