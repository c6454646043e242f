/*
 * Builds the show-more panel under a grid and ties its button to the caller's action. Creation
 * adds the component, sets label and click, then lays the grid out again; the text and button are
 * looked up in Awake by node name.
 */
#include "UI/Screens/Bank/SmallShowMoreBankPanel.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankPanelsRow.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

SmallShowMoreBankPanel* SmallShowMoreBankPanel::CreateUnder(engine::GameObject& grid, std::function<void()> action)
{
    engine::GameObject* node = BankPanelsRow::MakeUnder(grid, PREFAB);
    if (node == nullptr) {
        return nullptr;
    }
    auto& panel = node->AddComponent<SmallShowMoreBankPanel>();
    panel.AddShowMoreButtonAction(std::move(action));
    BankPanelsRow::Rebuild(grid);
    return &panel;
}

void SmallShowMoreBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    showMoreTextField = WindowLayout::TextAt(root, "showMoreTextField");
    showMoreButton = WindowLayout::BasicButtonAt(root, "showMoreButton");
}

// Only the window is kept; the pack and both positions are ignored.
void SmallShowMoreBankPanel::Init(BankScreen& window, Pack, int, int) { Window = &window; }

void SmallShowMoreBankPanel::AddShowMoreButtonAction(std::function<void()> action)
{
    WindowLayout::SetText(showMoreTextField, Utils::Localize("bank_show_next"));
    if (BasicButton* button = showMoreButton.Get()) {
        // Earlier subscribers are dropped first, so a second call replaces the action and one
        // click never runs two.
        button->onClick().Clear();
        button->onClick().Subscribe([action = std::move(action)](const engine::Unit&) {
            // An empty std::function throws when called, so a panel without an action ignores the
            // click.
            if (action) {
                action();
            }
        });
    }
}
