/*
 * Shows the button with its price, or hides the whole object when there is no price, and routes
 * clicks to the view: the first click to AddSlotOnFirstClick, the double click to AddSlot.
 */
#include "UI/Production/ProductionBuyMoreSlotsButton.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Production/ProductionViewBase.h"
#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"

void ProductionBuyMoreSlotsButton::Init(const std::optional<ItemCount>& price, ProductionViewBase* view)
{
    GetGameObject().SetActive(price.has_value());
    if (ItemCountView* count = itemCountView.Get()) {
        Util::SetActive(count, price.has_value());
        if (price) {
            count->SetItemCount(*price).Done();
        }
    }
    BasicButton* button = btn.Get();
    if (button == nullptr || view == nullptr) {
        return;
    }
    // The callbacks hold a handle instead of the raw pointer, so a click after the view is gone
    // does nothing.
    engine::Handle<ProductionViewBase> target(view);
    button->SetOnClickAndDoubleClick(
        [target](FloatingText*) {
            if (ProductionViewBase* alive = target.Get()) {
                alive->AddSlotOnFirstClick();
            }
        },
        [target] {
            if (ProductionViewBase* alive = target.Get()) {
                alive->AddSlot();
            }
        });
}
