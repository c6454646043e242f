#pragma once
// One item a story locker asks for, as the locker screen lists it: the item's
// name and the player's count against the need, a tick once it is held, a
// where-to-get hint or the story search, and a crystal purchase of the lacking
// part, bought into the locker's island, on a confirmed second tap.

#include "UI/Screens/RepairWindow/RepairWindowElement.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BasicButton;
class LockerScreen;

class LockerItemTask : public RepairWindowElement {
public:
    static constexpr const char* CLOSE_SCREENS_TAG = "LockerItemTask";

    // Binds the row's nodes ("needCount" with its "icon", "itemName",
    // "findButton", "hintPos", "buyFastButton", "doneIcon") on the template's root.
    static LockerItemTask& Attach(engine::GameObject& root);

    void Init(LockerScreen& screen, const ItemCount& itemCount);

    // The item's icon: for an item no production or train gives, a tap starts the story search until the need is met.
    engine::Handle<BasicButton> iconButton;
    // A second anchor of the where-to-get hint.
    engine::Handle<engine::GameObject> hintPos;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _done;
};
