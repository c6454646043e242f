#pragma once
// The beauty salon's play window, where coupons are earned. Least form: it
// opens from its template and keeps what it was asked for; the game itself
// comes with the salon.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Static/Items/ItemCount.h"

#include "engine/scene/Handle.h"

#include <string>

class PartyDressWindow;

class BeautySaloonPlayWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static BeautySaloonPlayWindow* Of(PartyDressWindow* dressWindow, const ItemCount& need);

    std::string ClassName() const override { return "BeautySaloonPlayWindow"; }

    // The window the earned coupons fly to.
    engine::Handle<PartyDressWindow> DressWindow;
    // The coupons still missing.
    ItemCount Need;
};
