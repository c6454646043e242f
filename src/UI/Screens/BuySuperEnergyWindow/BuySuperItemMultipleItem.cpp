/*
 * Fills a super offer row with several rewards: a large count view for the first item and a drop
 * panel for the list. On attaches and binds the row, after which ShowReward fills both views and
 * ShowEmpty clears them. Each view hangs on its own layout node, so a missing node just leaves
 * that view out.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemMultipleItem.h"

#include "UI/General/ItemCountView.h"
#include "UI/Screens/Bank/BankDropItemsPanel.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>

BuySuperItemMultipleItem* BuySuperItemMultipleItem::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // A row already on the node is returned unbound; a second Bind would add another ItemCountView
    // and BankDropItemsPanel.
    if (auto* row = node->GetComponent<BuySuperItemMultipleItem>()) {
        return row;
    }
    auto& row = node->AddComponent<BuySuperItemMultipleItem>();
    row.Bind(*node);
    return &row;
}

void BuySuperItemMultipleItem::Bind(engine::GameObject& node)
{
    BuySuperEnergyItem::Bind(node);
    // Cleared after the base Bind, so nothing it put in these two handles stays in use beside the
    // count view.
    _itemIcon = nullptr;
    _itemCount = nullptr;
    if (engine::GameObject* count = WindowLayout::Node(node, "itemCount")) {
        auto& view = count->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*count, "icon");
        view.count = WindowLayout::TextAt(*count, "count");
        _itemCountView = &view;
    }
    if (engine::GameObject* drops = WindowLayout::Node(node, "bankDropItemsPanel")) {
        auto& panel = drops->AddComponent<BankDropItemsPanel>();
        // The items after the first are a bonus on top of it, not a multiplier.
        panel.itemCountStyle = BankDropItem::ItemCountStyle::PLUS;
        bankDropItemsPanel = &panel;
    }
}

void BuySuperItemMultipleItem::ShowReward(const OfferBuyTimePositionData& it)
{
    const std::vector<ItemCount> items = it.GetAllItems();
    if (ItemCountView* view = _itemCountView.Get()) {
        view->GetGameObject().SetActive(!items.empty());
        if (!items.empty()) {
            // An Icon of "chest" gives "Bank/chest"; an empty one gives no override rather than
            // the bare folder path.
            const std::optional<std::string> icon = it.Icon.empty() ? std::nullopt : std::optional<std::string>(IconBankPath + it.Icon);
            view->SetItemCount(items.front(), icon).Done([](auto&&) {}, [](const std::exception_ptr&) {});
            // Written after SetItemCount, whose failure is swallowed above, so the count shows
            // even without an icon.
            WindowLayout::SetText(view->count, CountText(items.front()));
        }
    }
    if (BankDropItemsPanel* drops = bankDropItemsPanel.Get()) {
        drops->Init(&items, true);
    }
}

void BuySuperItemMultipleItem::ShowEmpty()
{
    BuySuperEnergyItem::ShowEmpty();
    if (ItemCountView* view = _itemCountView.Get()) {
        view->GetGameObject().SetActive(false);
    }
    if (BankDropItemsPanel* drops = bankDropItemsPanel.Get()) {
        // An empty list takes the place of the last position's items.
        const std::vector<ItemCount> none;
        drops->Init(&none, true);
    }
}
