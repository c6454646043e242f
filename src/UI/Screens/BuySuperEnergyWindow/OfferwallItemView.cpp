/*
 * Shows or hides the free reward row by whether Tapjoy has a placement ready for the item, and
 * opens that placement on a click. On binds the title and button once per node; Init can then run
 * repeatedly.
 */
#include "UI/Screens/BuySuperEnergyWindow/OfferwallItemView.h"

#include "Platform/Mobile/Tapjoy/TapjoyController.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

OfferwallItemView* OfferwallItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* view = node->GetComponent<OfferwallItemView>()) {
        return view;
    }
    auto& view = node->AddComponent<OfferwallItemView>();
    view._title = WindowLayout::TextAt(*node, "_title");
    view._button = WindowLayout::ButtonAt(*node, "_button");
    return &view;
}

void OfferwallItemView::Init(const std::shared_ptr<Item>& item)
{
    TapjoyController& offerwall = TapjoyController::Instance();
    // The null test comes first because the item is dereferenced for the readiness check.
    const bool ready = item != nullptr && offerwall.IsPlacementReady(*item);
    GetGameObject().SetActive(ready);
    if (!ready) {
        return;
    }
    WindowLayout::SetText(_title, Utils::Localize(item->IsMoney2() ? "free_money2" : "free_energy"));
    if (ButtonText* button = _button.Get()) {
        button->SetText(Utils::Localize("quests_title"));
        // Without this, three Init calls would leave three handlers, and one click would call
        // ShowPlacement three times.
        button->RemoveAllClickListeners();
        button->onClick().Subscribe([item](engine::Unit) { TapjoyController::Instance().ShowPlacement(*item); });
    }
}
