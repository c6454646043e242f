/*
 * Registers one hint shower per view and lets it read the stored item on opening. Later calls to
 * Setup or Refresh therefore only need to swap the item.
 */
#include "UI/Screens/Chat/MessageComponentItemHint.h"

#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/ItemProductionHint.h"

#include "engine/scene/GameObject.h"

#include <utility>

void MessageComponentItemHint::Setup(std::shared_ptr<Item> item)
{
    _item = std::move(item);
    engine::GameObject* pressed = clickObject.Get();
    // The item is stored before this exit, and the flag stays false while the click object is
    // missing, so a later Setup can still register.
    if (_hintInitialized || pressed == nullptr) {
        return;
    }
    _hintInitialized = true;
    // The hint asks for the item when it opens, so a reused view shows its newest one.
    engine::Handle<MessageComponentItemHint> self(this);
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, ItemProductionHint>("ItemProductionHint",
        *pressed, [self](ItemProductionHint& hint) {
            // The handle guards against a callback that outlives this component.
            if (self) {
                self->ShowHint(hint);
            }
        })
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void MessageComponentItemHint::ShowHint(ItemProductionHint& hint) const { hint.SetData(_item); }
