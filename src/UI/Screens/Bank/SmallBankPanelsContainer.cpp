/*
 * Adds small bank panels and a show-more panel under this component's own grid node, building
 * every node through BankPanelsRow. A new panel gets its component, joins the panel list and then
 * triggers a relayout. Content is left to the caller, so the component itself keeps only handles.
 */
#include "UI/Screens/Bank/SmallBankPanelsContainer.h"

#include "UI/Screens/Bank/BankPanelsRow.h"
#include "UI/Screens/Bank/SmallBankPanel.h"
#include "UI/Screens/Bank/SmallShowMoreBankPanel.h"

#include "engine/scene/GameObject.h"

#include <utility>

void SmallBankPanelsContainer::Awake() { BankPanelsRow::MakeGrid(GetGameObject()); }

SmallBankPanel* SmallBankPanelsContainer::GetSmallBankPanel(int index) const
{
    // A negative index or one at the count gives null; with 3 panels, 0 to 2 are valid.
    return index >= 0 && index < SmallPanelsCount() ? smallBankPanels[static_cast<std::size_t>(index)].Get() : nullptr;
}

SmallBankPanel* SmallBankPanelsContainer::CreateSmallBankPanel() { return Create(smallBankPanelPrefab); }

SmallBankPanel* SmallBankPanelsContainer::CreateSmallBankAdPanel() { return Create(smallBankPanelAdPrefab); }

SmallBankPanel* SmallBankPanelsContainer::Create(const char* path)
{
    engine::GameObject* node = BankPanelsRow::MakeUnder(GetGameObject(), path);
    if (node == nullptr) {
        // Without a node nothing is listed, so the count covers created panels only.
        return nullptr;
    }
    auto& panel = node->AddComponent<SmallBankPanel>();
    smallBankPanels.push_back(&panel);
    BankPanelsRow::Rebuild(GetGameObject());
    return &panel;
}

SmallShowMoreBankPanel* SmallBankPanelsContainer::CreateShowMorePanel(std::function<void()> action)
{
    smallShowMoreBankPanel = SmallShowMoreBankPanel::CreateUnder(GetGameObject(), std::move(action));
    return smallShowMoreBankPanel.Get();
}

void SmallBankPanelsContainer::DestroyShowMorePanel()
{
    if (SmallShowMoreBankPanel* panel = smallShowMoreBankPanel.Get()) {
        engine::Object::DestroyImmediate(&panel->GetGameObject());
    }
    // The handle is cleared before the relayout, even when no panel was there.
    smallShowMoreBankPanel = nullptr;
    BankPanelsRow::Rebuild(GetGameObject());
}
