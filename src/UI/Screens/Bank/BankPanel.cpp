/*
 * Carries what the bank's panels have in common: a pack and its column, visibility within the row,
 * the opening pop and the ways to obtain the pack. Store records the data; OnBuy and WatchAdvert
 * then work from the pack that UserBankPackItem returns, go through TakePack or the store
 * purchase, and close the bank. Callbacks that may outlive the panel hold a handle to it and test
 * that before use. Showing and hiding keep the layout element, the canvas group's alpha, the
 * node's activity and PanelEnabled in step.
 */
#include "UI/Screens/Bank/BankPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAds.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float BANK_PANEL_POP_SCALE = 1.1f;
constexpr float BANK_PANEL_POP_HALF = 0.1f;
constexpr float BANK_PANEL_FADE = 0.5f;

// Getter and setter go through a handle, so a panel destroyed while the tween runs is neither read
// nor written; the getter then yields a zero vector.
engine::Tween BankPanelScaleTo(engine::GameObject& panel, engine::Vector3 scale)
{
    engine::Handle<engine::GameObject> owner(&panel);
    return engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalScale() : engine::Vector3{}; },
        [owner](engine::Vector3 value) {
            if (owner) {
                owner->GetTransform().SetLocalScale(value);
            }
        },
        scale, BANK_PANEL_POP_HALF);
}

} // namespace

void BankPanel::Awake()
{
    engine::GameObject& root = GetGameObject();
    layoutElement = root.GetComponent<engine::LayoutElement>();
    // Added when absent, because showing and hiding move the panel in and out of the layout
    // through this element. The canvas group is optional: without one the panel switches with no
    // fade.
    if (!layoutElement) {
        layoutElement = &root.AddComponent<engine::LayoutElement>();
    }
    canvasGroup = root.GetComponent<engine::CanvasGroup>();
    PanelWidth = engine::RectTransform::Ensure(root).LocalRect().width;
}

void BankPanel::OnDestroy()
{
    // Both tweens act on this panel's node, so they are stopped with it.
    _pop.Kill();
    _fade.Kill();
}

void BankPanel::Store(BankScreen& window, Pack pack, int tileXPosition, int tileGeneralXPosition)
{
    Window = &window;
    _pack = std::move(pack);
    _tileXPosition = tileXPosition;
    _tileGeneralXPosition = tileGeneralXPosition;
}

// A missing label or an unresolved main item makes this a no-op.
void BankPanel::SetBankMainItem(BankMainItem* bankMainItem, const ::UserBankPackItem& userBankPackItem)
{
    const std::optional<ItemCount> main = userBankPackItem.MainItemCount();
    const std::shared_ptr<Item> item = main ? main->GetItem() : nullptr;
    if (bankMainItem == nullptr || item == nullptr) {
        return;
    }
    bankMainItem->SetBankMainItem(item.get(), std::to_string(main->Count));
}

void BankPanel::SetBankPrice(BankMainItem* priceMainItem, const ::UserBankPackItem& userBankPackItem, bool tipWindow)
{
    if (priceMainItem == nullptr) {
        return;
    }
    // Packs not sold for real money show an item price: a count of 50 reads "50", or goes through
    // the "buy_for" text in the tip window. A pack without a price leaves the label as it is.
    if (!userBankPackItem.ForReal()) {
        const std::shared_ptr<Item> item = userBankPackItem.Price ? userBankPackItem.Price->GetItem() : nullptr;
        if (item == nullptr) {
            return;
        }
        const std::string count = std::to_string(userBankPackItem.Price->Count);
        priceMainItem->SetBankMainItem(item.get(), tipWindow ? Utils::Localize("buy_for", {count}) : count);
        return;
    }
    if (const auto bankItem = userBankPackItem.BankItem()) {
        // The null item hides the label's icon, leaving the store's text alone.
        priceMainItem->SetBankMainItem(nullptr, bankItem->Label());
    }
}

void BankPanel::PlaySoundPurchase()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
}

bool BankPanel::AdUseMax()
{
    const Settings* settings = Game::Static != nullptr ? Game::Static->Settings.get() : nullptr;
    return settings != nullptr && settings->AD_USE_MAX;
}

std::shared_ptr<UserAdPoint> BankPanel::AdPoint(int advertId)
{
    const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
    return ads != nullptr ? ads->GetUserAdPoint(advertId) : nullptr;
}

void BankPanel::AnimOpen(float delayAnim)
{
    engine::GameObject& root = GetGameObject();
    const engine::Vector3 scale = root.GetTransform().LocalScale();
    // Ends a pop still running before a new one writes the same scale. The new one waits
    // delayAnim, grows to 1.1 times the scale read above and returns to it: from 1 to 1.1 and back
    // to 1, with 0.1 for each half.
    _pop.Kill();
    _pop = engine::Sequence::Create()
               .AppendInterval(delayAnim)
               .Append(BankPanelScaleTo(root, scale * BANK_PANEL_POP_SCALE))
               .Append(BankPanelScaleTo(root, scale));
}

void BankPanel::OnBuy()
{
    // A copy of the shared pointer, so the pack stays alive while the bank closes further down.
    const Pack pack = UserBankPackItem();
    if (pack == nullptr) {
        GameLogger::warning("OnBuy BankPanel UserBankPackItem is null");
        return;
    }
    WindowsController* windows = Game::Windows();
    if (windows != nullptr) {
        if (auto* top = dynamic_cast<BankScreen*>(windows->CurrentScreen.Value().Get())) {
            windows->DispatchSomeWindowAction(top);
        }
    }
    if (pack->ForReal()) {
        const auto bankItem = pack->BankItem();
        UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
        // The store sells a bank position: without one there is nothing to buy.
        if (bankItem == nullptr || bank == nullptr) {
            GameLogger::warning("[Bank] The pack " + std::to_string(pack->Id) + " has no bank position to buy");
            return;
        }
        // The purchase may finish after the panel is gone, hence the handle; both callbacks do the
        // same, closing the bank.
        const engine::Handle<BankPanel> self(this);
        const auto close = [self] {
            if (self) {
                self->CloseBank();
            }
        };
        bank->Buy(*bankItem, close, close);
        return;
    }
    // In-game currency: a free pack skips the check, and a missing price counts as 0. Too little,
    // or no checks object, closes this bank and opens the crystal tab instead, with no pack taken.
    if (!pack->IsFree()) {
        const int price = pack->Price ? pack->Price->Count : 0;
        if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(price, false)) {
            CloseBank();
            BankScreen::Of(BankScreen::BankType::Crystal, false);
            return;
        }
    }
    PlaySoundPurchase();
    TakePack(*pack, nullptr, YouGotItemsWindow::TYPE_PAY);
    CloseBank();
}

// Static and holding no panel, so the bank can close before the answer arrives and the window of
// items can still appear. An empty or absent answer shows nothing, and a failed command ends in
// the empty handler.
void BankPanel::TakePack(const ::UserBankPackItem& pack, const AdOptions* adOptions, int header)
{
    UserBankPacks* packs = Game::User != nullptr ? Game::User->BankPacks.get() : nullptr;
    if (packs == nullptr) {
        return;
    }
    packs->BuyBankPack(pack, adOptions)
        .Done([header](const std::optional<std::vector<ItemCount>>& dropped) {
            if (dropped && !dropped->empty()) {
                YouGotItemsWindow::Of(*dropped, header).Done();
            }
        }, [](const std::exception_ptr&) {});
}

bool BankPanel::CheckAdvertReadiness(bool& wasAdvert) const
{
    const Pack& pack = UserBankPackItem();
    const AdvertisingController* adverts = Game::AdvertisingController();
    const bool ready = pack != nullptr && adverts != nullptr && adverts->IsBankPackAdvAvailable(pack->AdvertId);
    // Reports the change from not ready to ready, not every call: with wasAdvert false at first,
    // readiness of false, true, true, false, true sends two reports. A true value also implies a
    // non-null pack, so the id can be read.
    if (ready != wasAdvert) {
        wasAdvert = ready;
        if (ready) {
            ServerLogs::OnAdvertSeen(pack->AdvertId);
        }
    }
    return ready;
}

void BankPanel::WatchAdvert(int header, engine::GameObject& refusedAt)
{
    const Pack pack = UserBankPackItem();
    AdvertisingController* adverts = Game::AdvertisingController();
    if (pack == nullptr || adverts == nullptr || !adverts->IsBankPackAdvAvailable(pack->AdvertId)) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundProhibited();
        }
        Utils::ShowFloatingFromPosText(refusedAt.GetTransform(), Utils::Localize("no_reward_text"), {});
        return;
    }
    // The pack is captured as a shared pointer and the panel as a handle: the pack is still taken
    // when the panel has gone meanwhile, and just the closing is skipped.
    const engine::Handle<BankPanel> self(this);
    adverts->ShowAdvertising(pack->AdvertId, [self, pack, header](const AdOptions& options) {
        TakePack(*pack, &options, header);
        if (self) {
            self->CloseBank();
        }
    }, nullptr);
}

void BankPanel::CloseBank() const
{
    if (BankScreen* bank = Window.Get()) {
        bank->Close();
    }
}

void BankPanel::DisablePanel()
{
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetIgnoreLayout(true);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
    GetGameObject().SetActive(false);
    PanelEnabled = false;
}

// Leaves the layout and clears PanelEnabled at once, while the node stays active until the fade
// ends, so PanelEnabled doesn't tell whether the panel can still be seen.
void BankPanel::DisablePanelWithFade()
{
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetIgnoreLayout(true);
    }
    PanelEnabled = false;
    _fade.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    const engine::Handle<engine::GameObject> owner(&GetGameObject());
    _fade = TweenUtils::FadeTo(*group, 0.0f, BANK_PANEL_FADE, engine::Ease::Linear).OnComplete([owner] {
        if (owner) {
            owner->SetActive(false);
        }
    });
}

void BankPanel::EnablePanelWithFade()
{
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetIgnoreLayout(false);
    }
    GetGameObject().SetActive(true);
    PanelEnabled = true;
    // Stops a fade-out still in progress, whose completion would otherwise switch the node off
    // again.
    _fade.Kill();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        _fade = TweenUtils::FadeTo(*group, 1.0f, BANK_PANEL_FADE, engine::Ease::Linear);
    }
}

void BankPanel::EnablePanel()
{
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetIgnoreLayout(false);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    GetGameObject().SetActive(true);
    PanelEnabled = true;
}
