/*
 * Adds a button to the storage cell and passes its clicks to the shared OnClick. Attach finds the
 * parts once on the template, and SetData then wires the button anew whenever the slot gets its
 * data.
 */
#include "UI/Screens/Party/Storage/PartyStorageSlotView.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudContent.h"
#include "UI/Utils/Util.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PartyStorageSlotView::Attach(engine::GameObject& root)
{
    auto& slot = root.AddComponent<PartyStorageSlotView>();
    slot.image = HudContent::ComponentAt<engine::Image>(&root, "image");
    slot.count = HudContent::ComponentAt<engine::Text>(&root, "count");
    slot._expExchangeImage = root.Find("expExchangeImage");
    slot.button = Util::GetOrAddComponent<BasicButton>(&root);
    // A press darkens the slot's own colours; a plain tint would paint its dark count white on the pale cell.
    slot.button->ColorMultiply = true;
}

void PartyStorageSlotView::SetData(const std::shared_ptr<void>& data)
{
    StorageSlotView::SetData(data);
    // The item is cleared here for null data, so a reused slot cannot report the one it held
    // before.
    if (data == nullptr) {
        ItemShown = nullptr;
    }
    SetClickable(ItemShown != nullptr);
    BasicButton* pressed = button.Get();
    if (pressed == nullptr) {
        return;
    }
    pressed->RemoveAllClickListeners();
    _click.Dispose();
    engine::Handle<PartyStorageSlotView> self(this);
    _click = pressed->onClick().Subscribe([self](const engine::Unit&) {
        // The action and the item are read at the moment of the press. An empty slot is subscribed
        // too, so OnClick must accept a null item.
        if (self && OnClick) {
            OnClick(&self->GetGameObject(), self->ItemShown);
        }
    });
}

void PartyStorageSlotView::SetClickable(bool clickable)
{
    if (BasicButton* pressed = button.Get()) {
        pressed->NeedColorTint = clickable;
        pressed->NeedAnimateOnClick = clickable;
    }
}
