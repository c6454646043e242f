/*
 * Shows the invite-friends offer carried by a bank pack. Init stores the pack, narrows its offer
 * to UserOfferInviteFriends and fills the views from it; a tap fetches the offer from the pack
 * again and hands it to OfferBankPanel::OpenOfferWindow.
 */
#include "UI/Screens/Bank/InviteFriendsBankPanel.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/Bank/OfferBankPanel.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void InviteFriendsBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    imageBack = WindowLayout::ImageAt(root, "imageBack");
    imageIcon = WindowLayout::ImageAt(root, "imageIcon");
    descField = WindowLayout::TextAt(root, "descField");
    buttonTextField = WindowLayout::TextAt(root, "buttonTextField");
    offerButton = WindowLayout::BasicButtonAt(root, "offerButton");
    prizeView = BankMainItem::At(root, "prizeView");
}

void InviteFriendsBankPanel::Init(
    BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const Pack& pack = UserBankPackItem();
    // The cast gives null for a null pack, a pack without an offer and an offer of another type
    // alike, so one check below covers all three. In those cases the pack stays stored, but the
    // views are not filled and the button is not wired.
    const auto offer = std::dynamic_pointer_cast<UserOfferInviteFriends>(pack != nullptr ? pack->Offer() : nullptr);
    if (offer == nullptr) {
        return;
    }
    const std::string folder(UserBankPackItem::IMG_FOLDER);
    WindowLayout::SetText(descField, offer->Title());
    // Both picture names end in the offer's type: a type "a" gives "bg_a" and "offer_pack_a" in
    // the pack image folder. A new type needs both pictures.
    BankPanelLook::ShowPicture(imageBack.Get(), folder + "bg_" + offer->Type);
    BankPanelLook::ShowPicture(imageIcon.Get(), folder + "offer_pack_" + offer->Type, offer->Title());
    // The reward may be missing or empty, and front() needs at least one entry; otherwise the
    // prize view is left alone.
    if (BankMainItem* prize = prizeView.Get(); prize != nullptr && offer->Reward && !offer->Reward->empty()) {
        prize->ShowItem(offer->Reward->front());
    }
    WindowLayout::SetText(buttonTextField, Utils::Localize("to_invite"));
    BankPanelLook::WireClick(offerButton.Get(), true, *this, &InviteFriendsBankPanel::OnBtnClick);
}

void InviteFriendsBankPanel::OnBtnClick()
{
    const Pack& pack = UserBankPackItem();
    // The raw pointer is taken and used in one statement, so even a temporary shared pointer from
    // Offer() lives until the call returns.
    OfferBankPanel::OpenOfferWindow(pack != nullptr ? pack->Offer().get() : nullptr);
}
