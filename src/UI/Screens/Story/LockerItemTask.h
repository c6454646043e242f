#pragma once
// One item a story locker asks for, as the locker screen lists it: the item's
// name and the player's count against the need, a tick once it is held, a
// where-to-get hint or the story search, and a crystal purchase of the lacking
// part, bought into the locker's island, on a confirmed second tap.

#include "UI/Screens/RepairWindow/RepairWindowElement.h"

class LockerScreen;

class LockerItemTask : public RepairWindowElement {
public:
    static constexpr const char* CLOSE_SCREENS_TAG = "LockerItemTask";

    // Binds the row's nodes ("needCount", "itemName", "findButton",
    // "buyFastButton", "doneIcon") on the template's root.
    static LockerItemTask& Attach(engine::GameObject& root);

    void Init(LockerScreen& screen, const ItemCount& itemCount);
};
