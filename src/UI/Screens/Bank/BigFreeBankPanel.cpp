#include "UI/Screens/Bank/BigFreeBankPanel.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BigFreeBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    imageBack = WindowLayout::ImageAt(root, "imageBack");
    imageIcon = WindowLayout::ImageAt(root, "imageIcon");
    txtDesc = WindowLayout::TextAt(root, "txtDesc");
    itemCountView = BankMainItem::At(root, "itemCountView");
    btn = WindowLayout::ButtonAt(root, "btn");
}

void BigFreeBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const Pack& pack = UserBankPackItem();
    if (pack == nullptr) {
        return;
    }
    if (engine::Image* back = imageBack.Get()) {
        IconPlacer::LoadFromAssets(back, BankPanelLook::BackgroundPath(*pack), true).Done();
    }
    if (engine::Image* icon = imageIcon.Get()) {
        IconPlacer::LoadFromAssets(icon, BankPanelLook::FirstItemPath(*pack, "free_icon_"), true).Done();
    }
    if (BankMainItem* first = itemCountView.Get(); first != nullptr && !pack->Items.empty()) {
        const std::shared_ptr<Item> item = pack->Items.front().GetItem();
        first->SetBankMainItem(item != nullptr ? item->Icon() : std::string(), std::to_string(pack->Items.front().Count));
    }
    WindowLayout::SetText(txtDesc, Utils::Localize("free_btn"));
    if (ButtonText* button = btn.Get()) {
        button->SetText(Utils::Localize("got_prize"));
        const engine::Handle<BigFreeBankPanel> self(this);
        BankPanelLook::WireBuy(button, true, [self] {
            if (self) {
                self->OnBtnClick();
            }
        });
    }
}

void BigFreeBankPanel::OnBtnClick()
{
    const Pack pack = UserBankPackItem();
    WindowsController* windows = Game::Windows();
    if (pack == nullptr) {
        return;
    }
    if (BankScreen* bank = Window.Get(); bank != nullptr && windows != nullptr) {
        windows->DispatchSomeWindowAction(bank);
    }
    PlaySoundPurchase();
    TakePack(*pack, nullptr, YouGotItemsWindow::TYPE_REWARD);
    CloseBank();
}
