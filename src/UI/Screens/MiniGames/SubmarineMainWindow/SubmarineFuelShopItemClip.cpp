/*
 * Shows one fuel pack and buys it, either from the shop or from the player's bank. The variant in
 * _data decides nearly everything: which panel and badge Init shows, how RedrawButton sets the
 * price and handlers, and which way Buy takes. Init must come first, as it sets the window that
 * Buy asks whether the event can be played. A later change of bank position replaces the data and
 * redraws the button alone.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelShopItemClip.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

void SubmarineFuelShopItemClip::Init(SubmarineMainWindow* window, Data data, int index)
{
    _window = window;
    _data = std::move(data);
    _index = index;
    ScaleIcon();
    if (engine::GameObject* sale = salePanel.Get()) {
        if (auto* text = sale->GetComponentInChildren<engine::Text>(true)) {
            text->SetText("x2");
        }
        sale->SetActive(IsRealItem());
    }
    if (engine::GameObject* node = panel.Get()) {
        node->SetActive(IsShopItem());
    }
    if (engine::GameObject* node = bluePanel.Get()) {
        node->SetActive(IsRealItem());
    }
    RedrawButton();
}

float SubmarineFuelShopItemClip::IconScale() const { return 1 + SIZE_STEP * static_cast<float>(_index); }

void SubmarineFuelShopItemClip::ScaleIcon()
{
    ItemCountView* view = itemCountView.Get();
    if (view == nullptr || view->icon.Get() == nullptr) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(view->icon->GetGameObject());
    // Kept from the first call so that a repeated Init scales the same base. With index 1, a width
    // of 100 becomes 107 each time, not 107 and then 114.49.
    if (!_initialSize) {
        _initialSize = rect.SizeDelta();
    }
    rect.SetSizeDelta(*_initialSize * IconScale());
}

void SubmarineFuelShopItemClip::RedrawButton()
{
    _clicks.Clear();
    ButtonTextIcon* button = buyButton.Get();
    ItemCountView* view = itemCountView.Get();
    // The outer pointer tells which kind of pack this is, the inner one whether there is an item
    // at all. A bank pack with a null item leaves the view and button as they are.
    if (const auto* bank = BankItem()) {
        if (*bank == nullptr) {
            return;
        }
        if (view != nullptr) {
            view->SetItemCount(ItemCount((*bank)->BuyItem(), (*bank)->Count));
        }
        if (button != nullptr) {
            UserBank::MakeBuyButton(button, bank->get(), [this] { Buy(); });
        }
        if (BasicButton* own = ownButton.Get()) {
            own->onClick().Clear();
            _clicks.Add(own->onClick().Subscribe([this](const engine::Unit&) { Buy(); }));
        }
        return;
    }
    // BankItem returned null, so the variant holds the shop entry and std::get does not throw.
    const auto& shop = std::get<std::shared_ptr<ShopItemItem>>(_data);
    if (shop == nullptr) {
        return;
    }
    if (view != nullptr) {
        view->SetItemCount(shop->GetItemCount());
    }
    const auto price = shop->Price();
    // An entry without a price gets neither a price text nor a purchase handler on this button;
    // Buy also refuses it.
    if (button != nullptr && price) {
        TextFormatting::CheckAsianStringPrice(*button, price->GetCeilItemCount(1));
        button->SetOnDoubleClick([this] { Buy(); });
    }
    if (BasicButton* own = ownButton.Get()) {
        own->SetOnDoubleClick([this] { Buy(); });
    }
}

void SubmarineFuelShopItemClip::UpdateUserBankItem(const std::shared_ptr<UserBankItem>& item)
{
    const auto* bank = BankItem();
    // Shop packs ignore the update. For bank packs the pointers are compared, so another object
    // with equal contents still causes a redraw.
    if (bank == nullptr || *bank == item) {
        return;
    }
    // The kind of pack stays the same, so the panels and the badge set by Init remain right. The
    // pointer in bank looks into _data and shows the new item from here on.
    _data = item;
    RedrawButton();
}

void SubmarineFuelShopItemClip::Buy()
{
    if (_window == nullptr || !_window->IsCanPlay()) {
        if (ButtonTextIcon* button = buyButton.Get()) {
            Utils::ShowFloatingText(button->GetTransform(), Utils::Localize("not_available"));
        }
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(_window);
    }
    if (Game::User == nullptr) {
        return;
    }
    // The bank takes over from here; this path shows no drop of its own.
    if (const auto* bank = BankItem()) {
        if (*bank != nullptr && Game::User->Bank != nullptr) {
            Game::User->Bank->Buy(**bank);
        }
        return;
    }
    const auto& shop = std::get<std::shared_ptr<ShopItemItem>>(_data);
    const auto price = shop != nullptr ? shop->Price() : std::nullopt;
    if (!price || Game::Checks == nullptr || Game::User->Items == nullptr) {
        return;
    }
    const auto item = shop->Item();
    // The check uses the price of one unit, the amount bought below. When the crystals fall short,
    // the bank is given a reference built from the item: a ModelId of "fuel" gives
    // "diamonds_buy_fuel".
    if (!Game::Checks->EnoughMoney2(price->GetCeilCount(1))) {
        if (Game::User->Bank != nullptr && item != nullptr) {
            Game::User->Bank->SetRef("diamonds_buy_" + item->ModelId);
        }
        return;
    }
    // The drop is shown if BuyItems reports success. It starts at the item view, or at the zero
    // position when there is no view.
    if (Game::User->Items->BuyItems(shop, 1, 0, 0, nullptr, nullptr)) {
        DropController* drops = DropController::Instance();
        ItemCountView* view = itemCountView.Get();
        if (drops != nullptr) {
            drops->DropItems(shop->GetItemCount(), view != nullptr ? view->GetTransform().Position() : engine::Vector3{});
        }
    }
}

void SubmarineFuelShopItemClip::OnDestroy() { _clicks.Clear(); }
