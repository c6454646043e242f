/*
 * Presents an offer inside the bank row and sends taps on to the offers controller. Init stores
 * the pack and copies the offer's texts and picture into the views; both buttons end in
 * OpenOfferWindow, which is static so that InviteFriendsBankPanel can use it too.
 */
#include "UI/Screens/Bank/OfferBankPanel.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/OffersController.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/Offers/UserOffer.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A null offer is passed on as it is; the callers here do not filter it out.
void OfferBankPanel::OpenOfferWindow(UserOffer* offer)
{
    OffersController::setClickOnOffer(offer, false, true, true);
}

void OfferBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    titleField = WindowLayout::TextAt(root, "titleField");
    offerImage = WindowLayout::ImageAt(root, "offerImage");
    descField = WindowLayout::TextAt(root, "descField");
    buttonTextField = WindowLayout::TextAt(root, "buttonTextField");
    offerButton = WindowLayout::BasicButtonAt(root, "offerButton");
    questionButton = WindowLayout::BasicButtonAt(root, "questionButton");
}

void OfferBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const Pack& pack = UserBankPackItem();
    // A null pack gives a null offer, so the check below covers both, and pack can be used after
    // it without a test of its own. The local shared pointer keeps the offer alive while the views
    // are filled.
    const std::shared_ptr<UserOffer> offer = pack != nullptr ? pack->Offer() : nullptr;
    if (offer == nullptr) {
        return;
    }
    WindowLayout::SetText(titleField, offer->Title());
    WindowLayout::SetText(descField, offer->Desc());
    BankPanelLook::ShowPicture(offerImage.Get(), pack->OfferImgPath(), pack->Name());
    WindowLayout::SetText(buttonTextField, Utils::Localize("more_detailed"));
    BankPanelLook::WireClick(offerButton.Get(), true, *this, &OfferBankPanel::OnShowOffer);
    BankPanelLook::WireClick(questionButton.Get(), true, *this, &OfferBankPanel::OnShowInfo);
}

// Looks the offer up at the moment of the tap instead of keeping the one Init saw.
void OfferBankPanel::OnShowOffer()
{
    const Pack& pack = UserBankPackItem();
    OpenOfferWindow(pack != nullptr ? pack->Offer().get() : nullptr);
}

// Kept apart from OnShowOffer so that each button has its own handler, though both lead to the
// same window.
void OfferBankPanel::OnShowInfo() { OnShowOffer(); }
