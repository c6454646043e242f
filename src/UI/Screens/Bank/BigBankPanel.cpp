/*
 * Fills one big tile of the bank row from a pack and wires its buttons. Awake collects the child
 * views first; Init then stores the pack through BankPanel and draws it with the BankPanelLook
 * helpers and the price and item setters. Taps come back later through OnBuy or OnShowInfo, which
 * work from the stored pack and window.
 */
#include "UI/Screens/Bank/BigBankPanel.h"

#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankDropItemsPanel.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/Bank/BankTipWindow.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The strings must match the node names in the prefab. The drop list is added here as a component,
// and only if its node exists; otherwise the handle stays empty and Init logs it.
void BigBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    bankPanelNameField = WindowLayout::TextAt(root, "bankPanelNameField");
    bankMainItem = BankMainItem::At(root, "bankMainItem");
    panelIcon = WindowLayout::ImageAt(root, "panelIcon");
    priceMainItem = BankMainItem::At(root, "priceMainItem");
    priceButton = WindowLayout::BasicButtonAt(root, "priceButton");
    if (engine::GameObject* drops = WindowLayout::Node(root, "bankDropItemsPanel")) {
        auto& list = drops->AddComponent<BankDropItemsPanel>();
        list.bigPanel = true;
        bankDropItemsPanel = &list;
    }
    questionButton = WindowLayout::BasicButtonAt(root, "questionButton");
    saleContainer = WindowLayout::Node(root, "saleContainer");
    salePercent = WindowLayout::TextAt(root, "salePercent");
    oldPriceField = WindowLayout::TextAt(root, "oldPriceField");
}

// A null pack is logged and leaves the tile unfilled, with nothing stored and no button wired.
void BigBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    if (userBankPackItem == nullptr) {
        GameLogger::error("BigBankPanel (UserBankPackItem)userBankPackItem is null");
        return;
    }
    // The argument is moved from here, so everything below reads the pack back through the
    // accessor. The leading :: names the class, which the accessor of the same name hides.
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const ::UserBankPackItem& pack = *UserBankPackItem();
    BankPanelLook::ShowIcon(panelIcon.Get(), pack);
    WindowLayout::SetText(bankPanelNameField, pack.Name());
    // A missing drop list costs only the list: the error is logged and the sale, price and buttons
    // are still set up. The flag is true for a pack without a bank item.
    if (BankDropItemsPanel* drops = bankDropItemsPanel.Get()) {
        drops->Init(&pack.Items, pack.BankItem() == nullptr);
    } else {
        GameLogger::error("BigBankPanel (BankDropItemsPanel)bankDropItemsPanel is null");
    }
    BankPanelLook::ShowSale(saleContainer.Get(), salePercent, oldPriceField.Get(), pack);
    SetBankMainItem(bankMainItem.Get(), pack);
    SetBankPrice(priceMainItem.Get(), pack, false);
    BankPanelLook::WireClick(priceButton.Get(), pack.ForReal(), *this, &BigBankPanel::OnBuy);
    BankPanelLook::WireClick(questionButton.Get(), true, *this, &BigBankPanel::OnShowInfo);
}

// The window is held by a handle and may be gone by the time of the tap, so both it and the pack
// are checked first.
void BigBankPanel::OnShowInfo()
{
    BankScreen* window = Window.Get();
    if (window != nullptr && UserBankPackItem() != nullptr) {
        BankTipWindow::Of(*window, UserBankPackItem());
    }
}
