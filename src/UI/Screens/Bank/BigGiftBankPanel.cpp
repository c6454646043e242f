/*
 * Draws the gift tile for its derived panels and routes the button to their OnBtnClick. A derived
 * Init must call Store before ShowGift, since the pack is read from the panel and not passed in.
 */
#include "UI/Screens/Bank/BigGiftBankPanel.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BigGiftBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    imageBack = WindowLayout::ImageAt(root, "imageBack");
    imageIcon = WindowLayout::ImageAt(root, "imageIcon");
    txtDesc = WindowLayout::TextAt(root, "txtDesc");
    itemCountView = BankMainItem::At(root, "itemCountView");
    btn = WindowLayout::IconButtonAt(root, "btn");
}

// Without a pack it returns at once, leaving the views untouched and the button unwired.
void BigGiftBankPanel::ShowGift(std::string_view iconPrefix, const std::string& buttonText)
{
    const Pack& pack = UserBankPackItem();
    if (pack == nullptr) {
        return;
    }
    BankPanelLook::ShowPicture(imageBack.Get(), BankPanelLook::BackgroundPath(*pack));
    BankPanelLook::ShowPicture(imageIcon.Get(), BankPanelLook::FirstItemPath(*pack, iconPrefix), pack->Name());
    // front() on an empty list is undefined, so a pack without items leaves the count view as it
    // was.
    if (BankMainItem* first = itemCountView.Get(); first != nullptr && !pack->Items.empty()) {
        first->ShowItem(pack->Items.front());
    }
    WindowLayout::SetText(txtDesc, Utils::Localize("free_btn"));
    SetButtonText(buttonText);
    // The pointer names the pure virtual method, but the call through it is still virtual and
    // reaches the derived panel's override.
    BankPanelLook::WireClick(btn.Get(), true, *this, &BigGiftBankPanel::OnBtnClick);
}

// Separate from ShowGift so that a derived panel can change the label later without redrawing the
// tile; does nothing without a button.
void BigGiftBankPanel::SetButtonText(const std::string& text)
{
    if (ButtonTextIcon* button = btn.Get()) {
        button->SetText(text);
    }
}
