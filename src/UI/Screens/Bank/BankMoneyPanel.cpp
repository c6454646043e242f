/*
 * Shows one of two balance fields according to the bank tab and keeps its number current. Awake
 * resolves the nodes; Init can run again for another tab, as it drops the old subscription and
 * hides both fields before choosing. The subscription is held in moneyFieldSub, so clearing that
 * on destroy ends the updates.
 */
#include "UI/Screens/Bank/BankMoneyPanel.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>

namespace {

// Null while the static data or its item table is missing; Init then leaves the chosen field shown
// but without updates.
std::shared_ptr<Item> BalanceItem(bool crystals)
{
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    return crystals ? Game::Static->Items->Money2() : Game::Static->Items->Money1();
}

} // namespace

void BankMoneyPanel::Awake()
{
    engine::GameObject& root = GetGameObject();
    money1FieldGameObject = WindowLayout::Node(root, "money1FieldGameObject");
    money1Field = WindowLayout::TextAt(root, "money1Field");
    money1Icon = WindowLayout::ImageAt(root, "money1Icon");
    money2FieldGameObject = WindowLayout::Node(root, "money2FieldGameObject");
    money2Field = WindowLayout::TextAt(root, "money2Field");
    money2Icon = WindowLayout::ImageAt(root, "money2Icon");
}

void BankMoneyPanel::Init(BankScreen::BankType bankType)
{
    moneyFieldSub.Clear();
    WindowLayout::SetActive(money1FieldGameObject.Get(), false);
    WindowLayout::SetActive(money2FieldGameObject.Get(), false);
    const bool crystals = bankType == BankScreen::BankType::Crystal;
    // A tab of neither currency leaves both fields hidden and nothing subscribed.
    if (!crystals && bankType != BankScreen::BankType::Money) {
        return;
    }
    WindowLayout::SetActive((crystals ? money2FieldGameObject : money1FieldGameObject).Get(), true);
    const std::shared_ptr<Item> item = BalanceItem(crystals);
    const auto count = item != nullptr ? item->UserReactive() : nullptr;
    if (count == nullptr) {
        return;
    }
    if (engine::Image* icon = (crystals ? money2Icon : money1Icon).Get()) {
        // The empty handlers let a failed icon load pass silently; the count works without it.
        IconPlacer::LoadItemImage(icon, *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    // Copied so the callback holds the handle by value and doesn't reach through the panel.
    engine::Handle<engine::Text> field = crystals ? money2Field : money1Field;
    moneyFieldSub.Add(count->Subscribe([field](int value) { WindowLayout::SetText(field, std::to_string(value)); }));
}
