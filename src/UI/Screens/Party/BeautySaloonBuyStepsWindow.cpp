/*
 * Sells extra salon moves through up to three rows and reports the outcome as a promise. Of opens
 * the window and hands back its result; Init picks one offer for each row, hides rows that have
 * none and closes up the rest. Each click handler starts its purchase and leaves the window open
 * until the completion callback reaches OnBought, which settles the result with true and closes.
 * Close settles it with false if nothing has been bought.
 */
#include "UI/Screens/Party/BeautySaloonBuyStepsWindow.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/BeautySalonLayout.h"
#include "UI/Screens/Party/BeautySaloonBuyStepItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/BeautySaloon.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

bool IsBuyStepsAdvertReady(const ShopItemItem& item)
{
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    // Asks about this item's own advert; with no advertising controller the answer is false and
    // the row stays hidden.
    return adverts != nullptr && adverts->IsRewardAvailable(item.AdvertId);
}

} // namespace

engine::Promise<bool> BeautySaloonBuyStepsWindow::Of(std::shared_ptr<BeautySaloon> beautySaloon)
{
    WindowsController* windows = Game::Windows();
    BeautySaloonBuyStepsWindow* window = windows == nullptr || beautySaloon == nullptr ? nullptr
        : windows->ScreenChange<BeautySaloonBuyStepsWindow>(false,
              [beautySaloon](BeautySaloonBuyStepsWindow& opened) { opened.Init(beautySaloon); }, false);
    // A refusal gives an already resolved promise, so the caller can wait on the result the same
    // way in both cases.
    return window != nullptr ? window->Result() : engine::Promise<bool>::Resolved(false);
}

void BeautySaloonBuyStepsWindow::OnAwake()
{
    WindowLayout::AddCloser(*this);
    engine::GameObject& root = GetGameObject();
    pers = WindowLayout::ImageAt(root, "pers");
    description = WindowLayout::TextAt(root, "description");
    if (engine::GameObject* rows = WindowLayout::Node(root, "buyStepItems")) {
        // Rows are taken in child order, so the layout must keep them in the order of MONEY_ROW,
        // ADVERT_ROW and REAL_ROW.
        for (engine::GameObject* row : rows->Children()) {
            auto& item = row->AddComponent<BeautySaloonBuyStepItem>();
            item.stepsCountText = WindowLayout::TextAt(*row, "stepsCountText");
            item.buyButton = WindowLayout::ButtonAt(*row, "buyButton");
            buyStepItems.push_back(&item);
            const auto* place = row->GetComponent<engine::RectTransform>();
            // A row without a RectTransform still adds a slot, which keeps _rowSlots as long as
            // buyStepItems.
            _rowSlots.push_back(place != nullptr ? place->AnchoredPosition() : engine::Vector2{});
        }
    }
}

void BeautySaloonBuyStepsWindow::Init(std::shared_ptr<BeautySaloon> beautySaloon)
{
    _beautySaloon = std::move(beautySaloon);
    WindowLayout::SetText(description, Utils::Localize("bs_buy_steps"));
    BeautySalonLayout::ShowTutor(pers.Get(), true);
    const auto moveItem = _beautySaloon->MoveItem();
    if (moveItem != nullptr && Game::User != nullptr && Game::User->Shop != nullptr) {
        for (const auto& item : Game::User->Shop->GetAllByItem(*moveItem)) {
            // The first match wins for each kind. An item with a price that is also an advert, or
            // one that is neither, fits no row.
            if (_itemByMoney == nullptr && item->Price() && !item->IsAd()) {
                _itemByMoney = item;
            }
            if (_itemByAd == nullptr && !item->Price() && item->IsAd()) {
                _itemByAd = item;
            }
        }
    }
    _itemByReal = _beautySaloon->BuyMoveBankItem();
    engine::Handle<BeautySaloonBuyStepsWindow> self(this);
    // Turns a member function into a callback that tests the window's handle first, so a click
    // that comes after the window is gone does nothing.
    const auto call = [self](void (BeautySaloonBuyStepsWindow::*action)()) {
        return [self, action] {
            if (self) {
                (self.Get()->*action)();
            }
        };
    };
    // The row is hidden when there is no offer, and the separate check below is still needed
    // because the row's Init reads the offer's fields.
    SetUpRow(MONEY_ROW, _itemByMoney != nullptr);
    if (BeautySaloonBuyStepItem* row = Row(MONEY_ROW); row != nullptr && _itemByMoney != nullptr) {
        row->Init(_itemByMoney->Count,
            Utils::Localize("buy_for", {std::to_string(_itemByMoney->Price()->GetCount())}),
            call(&BeautySaloonBuyStepsWindow::OnBuyClick), true);
    }
    // An advert offer that is not ready hides the row, though its texts and click are still set
    // below.
    SetUpRow(ADVERT_ROW, _itemByAd != nullptr && IsBuyStepsAdvertReady(*_itemByAd));
    if (BeautySaloonBuyStepItem* row = Row(ADVERT_ROW); row != nullptr && _itemByAd != nullptr) {
        row->Init(
            _itemByAd->Count, Utils::Localize("watch"), call(&BeautySaloonBuyStepsWindow::OnAdClick), false);
    }
    SetUpRow(REAL_ROW, _itemByReal != nullptr);
    if (BeautySaloonBuyStepItem* row = Row(REAL_ROW); row != nullptr && _itemByReal != nullptr) {
        const auto onReal = call(&BeautySaloonBuyStepsWindow::OnBuyForRealClick);
        row->Init(_itemByReal->Count, _itemByReal->Label(), onReal, false);
        UserBank::MakeBuyButton(row->buyButton, _itemByReal.get(), onReal);
    }
    // Has to follow the three SetUpRow calls, as it goes by which rows are active.
    StackShownRows();
    // Locked for CAN_CLOSE_DELAY, so a tap meant for the salon underneath does not dismiss the
    // offer at once.
    CanClose.SetValue(false);
    Utils::Wait(CAN_CLOSE_DELAY).Done([self] {
        if (self) {
            self->CanClose.SetValue(true);
        }
    });
}

void BeautySaloonBuyStepsWindow::OnBuyClick()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr || _itemByMoney == nullptr) {
        return;
    }
    engine::Handle<BeautySaloonBuyStepsWindow> self(this);
    items->BuyItems(_itemByMoney, 1, Areas::FARM, 0, [self] {
        if (self) {
            self->OnBought();
        }
    }, nullptr);
}

void BeautySaloonBuyStepsWindow::OnAdClick()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr || _itemByAd == nullptr) {
        return;
    }
    // Hidden before the purchase starts, so a second click cannot start another one; the remaining
    // rows then close up.
    SetUpRow(ADVERT_ROW, false);
    StackShownRows();
    engine::Handle<BeautySaloonBuyStepsWindow> self(this);
    items->BuyItems(_itemByAd, 1, Areas::FARM, _itemByAd->AdvertId, [self] {
        if (self) {
            self->OnBought();
        }
    }, nullptr);
}

void BeautySaloonBuyStepsWindow::OnBuyForRealClick()
{
    if (_itemByReal == nullptr || Game::User == nullptr || Game::User->Bank == nullptr) {
        return;
    }
    engine::Handle<BeautySaloonBuyStepsWindow> self(this);
    Game::User->Bank->Buy(*_itemByReal, [self] {
        if (self) {
            self->OnBought();
        }
    });
}

void BeautySaloonBuyStepsWindow::Close()
{
    // A refused close returns before the result is touched, so the promise stays pending and a
    // purchase can still settle it.
    if (!CanClose.Value()) {
        return;
    }
    // After OnBought the result is already true, and this check keeps it from being settled a
    // second time.
    if (_result.IsPending()) {
        _result.Resolve(false);
    }
    AbstractWindow::Close();
}

BeautySaloonBuyStepItem* BeautySaloonBuyStepsWindow::Row(int row) const
{
    // Only the upper bound is tested, so the row must not be negative; the callers pass the row
    // constants.
    return row < static_cast<int>(buyStepItems.size()) ? buyStepItems[static_cast<std::size_t>(row)] : nullptr;
}

void BeautySaloonBuyStepsWindow::SetUpRow(int row, bool shown)
{
    if (BeautySaloonBuyStepItem* item = Row(row)) {
        item->GetGameObject().SetActive(shown);
    }
}

void BeautySaloonBuyStepsWindow::StackShownRows()
{
    // The spacing is measured between the first two slots, so a shorter list is left alone.
    if (_rowSlots.size() < 2) {
        return;
    }
    std::vector<engine::RectTransform*> shown;
    for (BeautySaloonBuyStepItem* row : buyStepItems) {
        // Reads the row's own active flag, the one SetUpRow sets.
        if (auto* place = row->GetGameObject().GetComponent<engine::RectTransform>(); place != nullptr && row->GetGameObject().ActiveSelf()) {
            shown.push_back(place);
        }
    }
    // With slots at y 100, 0 and -100 and two rows shown, step is 100 and shift is 100 * (3 - 2) /
    // 2 = 50, so the rows land at 50 and -50. One row alone gets shift 100 and lands at 0; with
    // all three shown the shift is 0.
    const float step = _rowSlots[0].y - _rowSlots[1].y;
    const float shift = step * static_cast<float>(_rowSlots.size() - shown.size()) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Counted from the saved slots and not from the current places, so calling this again does
        // not add up shifts.
        shown[i]->SetAnchoredPosition({_rowSlots[i].x, _rowSlots[i].y - shift});
    }
}

void BeautySaloonBuyStepsWindow::OnBought()
{
    // A purchase that completes after the window settled changes nothing more.
    if (!_result.IsPending()) {
        return;
    }
    _result.Resolve(true);
    // A purchase may complete within the first half second, when Close would still refuse. The
    // result is resolved before that, so Close does not settle it as false.
    CanClose.SetValue(true);
    Close();
}
