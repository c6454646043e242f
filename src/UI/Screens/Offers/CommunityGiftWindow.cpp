/*
 * Shows a gift as a letter and takes it when the window closes. OnAwake binds the parts and loads
 * the item template; Init stores the gift, fills in the texts and builds one cell per item. The
 * button merely closes the window, and the taking happens in BeforeClose, where a flag limits it
 * to one request per window.
 */
#include "UI/Screens/Offers/CommunityGiftWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Gifts/UserGift.h"
#include "User/Gifts/UserGifts.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float GIFT_ITEM_SPACING = 10;

} // namespace

CommunityGiftWindow* CommunityGiftWindow::Of(std::shared_ptr<UserGift> gift)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(gift)) : nullptr;
}

CommunityGiftWindow* CommunityGiftWindow::Of(WindowsController& windows, std::shared_ptr<UserGift> gift)
{
    // The callback moves the gift out of this function's parameter, so it can deliver it only once
    // and only while this call is running.
    return windows.ScreenChange<CommunityGiftWindow>(
        false, [&gift](CommunityGiftWindow& window) { window.Init(std::move(gift)); }, true);
}

void CommunityGiftWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    titleTMP = TrainLayout::Text(root, "titleTMP");
    fromTMP = TrainLayout::Text(root, "fromTMP");
    toTMP = TrainLayout::Text(root, "toTMP");
    fromNameTMP = TrainLayout::Text(root, "fromNameTMP");
    toNameTMP = TrainLayout::Text(root, "toNameTMP");
    friendTMP = TrainLayout::Text(root, "friendTMP");
    letterTMP = TrainLayout::Text(root, "letterTMP");
    itemsPanel = OfferViews::Rect(root, "itemsPanel");
    if (itemsPanel) {
        OfferViews::Line(itemsPanel->GetGameObject(), false, GIFT_ITEM_SPACING);
    }
    button = TrainLayout::TextButton(root, "button");
    itemPrefab = WindowTemplates::Load(ITEM_PREFAB);
    envelope = TrainLayout::Image(root, "envelope");
}

void CommunityGiftWindow::Init(std::shared_ptr<UserGift> gift)
{
    IconPlacer::LoadFromAssets(envelope.Get(), ENVELOPE).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    // Stored before anything can close the window, because BeforeClose decides by this member.
    // With a null gift the Close below therefore ends without a request.
    userGift = std::move(gift);
    if (userGift == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(titleTMP.Get(), Game::Localize("comm_gift_win_title"));
    OfferViews::SetText(fromTMP.Get(), Game::Localize("comm_gift_win_from"));
    OfferViews::SetText(fromNameTMP.Get(), userGift->User);
    OfferViews::SetText(toTMP.Get(), Game::Localize("comm_gift_win_to"));
    // The receiver is the player; the name stays empty when no user is loaded.
    OfferViews::SetText(toNameTMP.Get(), Game::User != nullptr ? Game::User->Name() : std::string());
    OfferViews::SetText(friendTMP.Get(), Game::Localize("comm_gift_win_letter_title"));
    OfferViews::SetText(letterTMP.Get(), Game::Localize("comm_gift_win_letter_text"));
    if (button) {
        button->SetText(Game::Localize("got_it"));
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    CreateItems();
}

void CommunityGiftWindow::CreateItems()
{
    // Both the row and the template are needed; without either the letter still opens, just
    // without items.
    if (!itemsPanel || !itemPrefab) {
        return;
    }
    for (const ItemCount& item : userGift->Items) {
        engine::GameObject& cell = itemPrefab->Instantiate(&itemsPanel->GetGameObject());
        // The label goes into the first text found in the cell, so a count of 3 reads "x3". It is
        // written even when the item itself cannot be found; only the picture is then left out.
        OfferViews::SetText(cell.GetComponentInChildren<engine::Text>(true), "x" + std::to_string(item.Count));
        const std::shared_ptr<Item> found = item.GetItem();
        if (auto* icon = cell.GetComponentInChildren<engine::Image>(true); icon != nullptr && found != nullptr) {
            IconPlacer::LoadItemImage(icon, *found).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
}

void CommunityGiftWindow::BeforeClose()
{
    AbstractWindow::BeforeClose();
    if (_taken || userGift == nullptr) {
        return;
    }
    // Set before the request goes out, so that another BeforeClose during the wait sends nothing.
    // A failed request is therefore not repeated by this window.
    _taken = true;
    if (const auto gifts = Game::User != nullptr ? Game::User->UserGifts : nullptr) {
        // The answer is ignored here because the window is already closing and has nothing left to
        // draw.
        gifts->GetGift(userGift).Done([](const std::vector<ItemCount>&) {}, [](const std::exception_ptr&) {});
    }
}
