/*
 * Shows a mini-game pack whose main button either buys it or leads to the premium window, as the
 * pack decides. Init stores the pack, fills the texts and picture, then picks one of two handlers
 * for the main button. The question button leads to OnInfoClick in both cases.
 */
#include "UI/Screens/Bank/MiniGameBankPanel.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Controllers/SubmarineEventController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void MiniGameBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    offerImage = WindowLayout::ImageAt(root, "offerImage");
    nameField = WindowLayout::TextAt(root, "nameField");
    descField = WindowLayout::TextAt(root, "descField");
    bankButton = WindowLayout::BasicButtonAt(root, "bankButton");
    mainButtonText = WindowLayout::TextAt(root, "mainButtonText");
    questionButton = WindowLayout::BasicButtonAt(root, "questionButton");
}

void MiniGameBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const Pack& pack = UserBankPackItem();
    // A null pack is still passed to Store, but nothing is drawn or wired for it.
    if (pack == nullptr) {
        return;
    }
    WindowLayout::SetText(nameField, pack->Name());
    WindowLayout::SetText(descField, pack->Desc());
    BankPanelLook::ShowPicture(offerImage.Get(), pack->MiniGameImgPath(), pack->Name());
    BankPanelLook::WireClick(questionButton.Get(), true, *this, &MiniGameBankPanel::OnInfoClick);
    // Here the main button does the same as the question button. The return matters: without it
    // the code below would replace the label with the price and wire OnBuy as well.
    if (pack->NeedMoreDetailedBtn()) {
        WindowLayout::SetText(mainButtonText, Utils::Localize("more_detailed"));
        BankPanelLook::WireClick(bankButton.Get(), true, *this, &MiniGameBankPanel::OnInfoClick);
        return;
    }
    // The label is the bare price count, so a count of 50 shows "50"; a pack without a price gets
    // an empty label, yet its button still runs OnBuy.
    WindowLayout::SetText(mainButtonText, pack->Price ? std::to_string(pack->Price->Count) : std::string());
    BankPanelLook::WireClick(bankButton.Get(), true, *this, &MiniGameBankPanel::OnBuy);
}

// Submarine is tested before forest, and a pack that is neither, or no pack at all, opens nothing.
// Another mini-game with a premium window needs its own branch here.
void MiniGameBankPanel::OnInfoClick()
{
    const Pack& pack = UserBankPackItem();
    if (pack != nullptr && pack->IsSubmarine()) {
        SubmarineEventController::ShowPremiumWindow();
    } else if (pack != nullptr && pack->IsForest()) {
        ForestEventController::ShowPremiumWindow();
    }
}
