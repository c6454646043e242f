/*
 * Shows a month offer that is first bought and then collected, with a countdown, a sale label and
 * a row of reward items. Init fills the handles found by OnAwake and picks the state from
 * IsBought, which decides whether the buy or the take button is visible. A timer refreshes the
 * countdown and closes the window once the offer has run out with nothing to collect. Buying and
 * taking both end in Close through handles that are checked when the answer arrives, and
 * BeforeClose requests the reward as well.
 */
#include "UI/Screens/Offers/OfferMOWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Offers/SaleItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {

void AttachDescriptionHint(ItemCountView& view, std::shared_ptr<Item> item)
{
    auto* rect = view.GetGameObject().GetComponent<engine::RectTransform>();
    // The hint is raised by half the view's height, rounded down: a height of 75 gives 37. Without
    // a RectTransform it is not raised.
    const float lift = rect != nullptr ? std::floor(rect->Size().y * 0.5f) : 0.0f;
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemDescriptionHintBubble>(view.GetGameObject(),
        [item = std::move(item)](ItemDescriptionHintBubble& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetStaticOffset(0, lift)
        .SetDisplayPivot(0.5f, 0);
}

} // namespace

OfferMOWindow* OfferMOWindow::Of(
    std::shared_ptr<UserOfferMonthOffer> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // No window controller means no window, and the caller must be ready for null.
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferMOWindow* OfferMOWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferMonthOffer> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The offer is captured by reference and moved, so the callback must run before this call
    // returns.
    return windows.ScreenChange<OfferMOWindow>(
        false, [&offer](OfferMOWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferMOWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _titleText = TrainLayout::Text(root, "_titleText");
    _timerText = TrainLayout::Text(root, "_timerText");
    _descText = TrainLayout::Text(root, "_descText");
    _backImage = TrainLayout::Image(root, "_backImage");
    _buyButton = TrainLayout::TextIconButton(root, "_buyButton");
    _getButton = TrainLayout::TextButton(root, "_getButton");
    _noAds = TrainLayout::Node(root, "_noAds");
    if (engine::GameObject* sale = TrainLayout::Node(root, "_salePanel")) {
        _salePanel = &SaleItem::On(*sale);
    }
    // The order of the children matters: DrawItems puts reward 0 into the first cell, reward 1
    // into the second, and so on.
    for (engine::GameObject* cell : TrainLayout::Children(root, "_items")) {
        _items.emplace_back(&TrainLayout::Cell(*cell));
    }
}

void OfferMOWindow::Init(std::shared_ptr<UserOfferMonthOffer> offer)
{
    _offer = std::move(offer);
    // With no offer the error is logged and Init stops, so no timer starts and no button gets a
    // handler here.
    if (_offer == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferWindows is null");
        return;
    }
    if (engine::Image* back = _backImage.Get()) {
        IconPlacer::LoadFromAssets(back, _offer->GetFilePath(BACK_PATH)).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    OfferViews::SetText(_titleText.Get(), _offer->Title());
    OfferViews::SetText(_descText.Get(), _offer->Desc());
    if (ButtonTextIcon* buy = _buyButton.Get()) {
        if (engine::Image* icon = buy->icon.Get()) {
            icon->GetGameObject().SetActive(false);
        }
        buy->GetGameObject().SetActive(!_offer->IsBought);
        // The price and click handler need a bank item; without one, the button gets neither here.
        if (_offer->BankItem != nullptr) {
            UserBank::MakeBuyButton(buy, _offer->BankItem.get(), [this] { OnBuyClick(); });
        }
    }
    if (ButtonText* take = _getButton.Get()) {
        take->GetGameObject().SetActive(_offer->IsBought);
        take->SetText(Game::Localize("take_it"));
        // Old handlers are removed first, so running Init again does not make one click ask for
        // the reward twice.
        take->onClick().Clear();
        take->onClick().Subscribe([this](engine::Unit) { OnGetBtnClick(); });
        // A bought offer may not be collectable yet; the take button is then visible but locked.
        take->SetLock(!_offer->CanGetReward());
    }
    if (SaleItem* sale = _salePanel.Get()) {
        const std::string label = _offer->GetSaleText();
        // No label is passed on when the sale text is empty or the offer is already bought.
        sale->Show(label.empty() || _offer->IsBought ? std::nullopt : std::optional<std::string>(label));
    }
    if (engine::GameObject* noAds = _noAds.Get()) {
        const bool advertsOff = Game::User != nullptr && Game::User->IsInterstitialDisabled;
        // The panel is hidden when both conditions hold: the offer is bought and interstitials are
        // already off for the user. Either one alone leaves it visible.
        noAds->SetActive(!(_offer->IsBought && advertsOff));
        if (auto* label = noAds->GetComponentInChildren<engine::Text>(true)) {
            label->SetText(Game::Localize(NO_ADS_KEY));
        }
    }
    // A previous timer is dropped before the new one starts, so there is a single tick. The direct
    // OnTimer call below fills in the time without waiting for the first second.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    OnTimer();
    DrawItems();
}

void OfferMOWindow::OnTimer()
{
    if (_offer == nullptr) {
        return;
    }
    OfferViews::SetText(_timerText.Get(), _offer->TimeLeftString());
    // A reward that can be collected keeps the window open past the end of the offer. Otherwise it
    // closes once TimeLeft falls below 1, unless it has been closed already.
    if (!_offer->CanGetReward() && _offer->TimeLeft() < 1 && !WasClose()) {
        _timer.Dispose();
        Close();
    }
}

void OfferMOWindow::DrawItems()
{
    const std::vector<ItemCount> reward = _offer->Reward;
    for (std::size_t index = 0; index < _items.size(); ++index) {
        ItemCountView* view = _items[index].Get();
        if (view == nullptr) {
            continue;
        }
        // Views beyond the reward would show nothing the offer gives.
        const std::shared_ptr<Item> item = index < reward.size() ? reward[index].GetItem() : nullptr;
        view->GetGameObject().SetActive(item != nullptr);
        if (item == nullptr) {
            continue;
        }
        view->SetItemCount(reward[index], _offer->GetItemIcon(item.get())).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        AttachDescriptionHint(*view, item);
    }
}

void OfferMOWindow::OnBuyClick()
{
    if (_offer == nullptr || _offer->IsBought) {
        return;
    }
    // The purchase may finish after the window is gone, so the callback keeps a handle and tests
    // it instead of using this.
    const engine::Handle<OfferMOWindow> self(this);
    _offer->BuyBankItem(
        [self] {
            if (self) {
                self->Close();
            }
        },
        nullptr);
}

void OfferMOWindow::OnGetBtnClick()
{
    if (_offer == nullptr) {
        return;
    }
    const engine::Handle<OfferMOWindow> self(this);
    _offer->GetReward().Done(
        [self] {
            // The player may close the window while the reward request is running, so WasClose is
            // checked to avoid closing it twice. A failed request leaves the window open.
            if (self && !self->WasClose()) {
                self->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

UserOffer* OfferMOWindow::Offer() const { return _offer.get(); }

void OfferMOWindow::BeforeClose()
{
    if (_offer != nullptr) {
        // The answer is not waited for: closing goes on at once, and a failure is dropped.
        _offer->GetReward().Done([] {}, [](const std::exception_ptr&) {});
    }
    AbstractWindow::BeforeClose();
}

void OfferMOWindow::OnDestroy()
{
    // The tick calls OnTimer on this window, so it has to stop before the window is destroyed.
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
