/*
 * Shows a money box, its contents and its remaining time, and sells it once it is full. Init
 * subscribes to the box's count, and OnCount passes each accepted value on to the number, title,
 * bonus, button and animation, while a second subscription drives the countdown. The last state
 * and count are remembered so that unchanged parts are not redrawn. Buy holds the window open
 * through its CanClose flag, and OnBuyEnd releases it after success and failure alike.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyMoneyBoxItem.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/Money1Display.h"
#include "UI/IconPlacer.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemAbstractWindow.h"
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCrystalWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/ServerDataUpdater.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

::Loader* MoneyBoxRowLoader() { return Game::Loader(); }

void ShowMoneyBoxRowLoader(bool shown)
{
    if (::Loader* loader = MoneyBoxRowLoader()) {
        if (shown) {
            loader->Show();
        } else {
            loader->Hide();
        }
    }
}

} // namespace

BuySuperEnergyMoneyBoxItem* BuySuperEnergyMoneyBoxItem::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* row = node->GetComponent<BuySuperEnergyMoneyBoxItem>()) {
        return row;
    }
    auto& row = node->AddComponent<BuySuperEnergyMoneyBoxItem>();
    row._titleText = WindowLayout::TextAt(*node, "_titleText");
    row._bonusContainer = WindowLayout::Node(*node, "_bonusContainer");
    row._bonusText = WindowLayout::TextAt(*node, "_bonusText");
    row._moneyboxIcon = WindowLayout::Node(*node, "_moneyboxIcon");
    row._buyButton = WindowLayout::IconButtonAt(*node, "_buyButton");
    row._timerText = WindowLayout::TextAt(*node, "_timerText");
    if (engine::GameObject* count = WindowLayout::Node(*node, "_itemCount")) {
        // The count view is added in code, so its icon and text have to be wired here before Init
        // uses them.
        auto& view = count->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*count, "icon");
        view.count = WindowLayout::TextAt(*count, "count");
        row._itemCount = &view;
    }
    // Localized once, because the countdown puts this label before the time on each tick.
    row._timeLeftSavedString = Utils::Localize("time_left_desc");
    return &row;
}

// Both subscriptions call back through a raw this, so they must end before the component does.
void BuySuperEnergyMoneyBoxItem::OnDestroy()
{
    _moneyBoxSub.Dispose();
    _moneyBoxTimerSub.Dispose();
}

void BuySuperEnergyMoneyBoxItem::Init(
    BuySuperItemAbstractWindow* wnd, std::shared_ptr<UserOfferMoneyBox> box, std::function<void()> onBuy)
{
    _wnd = wnd;
    _moneyBox = std::move(box);
    _onBuy = std::move(onBuy);
    // Neither value can match a real one: states are 1 or 2, and a count starts at 0. The first
    // UpdateGraphic therefore redraws everything, even when the new box holds the same count as
    // the former one.
    _lastMoneyboxState = 0;
    _lastMoneyboxCount = -1;
    if (_moneyBox == nullptr) {
        return;
    }
    // The controller is created on the first Init and reused afterwards, so the icon does not
    // collect several of them.
    if (engine::GameObject* icon = _moneyboxIcon.Get(); icon != nullptr && _animController.Get() == nullptr) {
        _animController = &AnimationControllerFactory::CreateAnimationController(*icon);
    }
    const std::shared_ptr<Item> money = OfferMoneyboxCrystalWindow::HeldItemOf(_moneyBox->BoxType);
    if (ItemCountView* view = _itemCount.Get()) {
        // Any kind other than Coins and Energy gets the crystal picture.
        const char* path = _moneyBox->BoxType == MoneyBoxType::Coins ? COIN_ICON_PATH
            : _moneyBox->BoxType == MoneyBoxType::Energy            ? ENERGY_ICON_PATH
                                                                     : CRYSTALL_ICON_PATH;
        if (money != nullptr) {
            IconPlacer::LoadOrStandIn(view->icon.Get(), path, ItemsIconFactory::StandInFor(*money)).Done(
                [](auto&&) {}, [](const std::exception_ptr&) {});
        } else {
            IconPlacer::LoadFromAssets(view->icon.Get(), path, true, true).Done(
                [](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
    ShowBoxStandIn(money);
    // The window initialises this row again after a refresh or a purchase. Without this, the
    // earlier subscription would be replaced while possibly still reporting the former box's
    // counts.
    _moneyBoxSub.Dispose();
    _moneyBoxSub = _moneyBox->Count().Subscribe([this](int count) { OnCount(count); });
    StartCountdown();
}

void BuySuperEnergyMoneyBoxItem::ShowBoxStandIn(const std::shared_ptr<Item>& money)
{
    engine::GameObject* icon = _moneyboxIcon.Get();
    auto* image = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
    // The box's animation draws over its picture; without one the box shows what it saves.
    if (image != nullptr && !image->GetSprite() && money != nullptr && icon->ChildCount() == 0) {
        image->SetSprite(ItemsIconFactory::StandInFor(*money));
        image->SetPreserveAspect(true);
        image->SetColor(engine::Color::White());
    }
}

// Counts that arrive while the window may not close are dropped whole. That covers a purchase,
// during which the count can change before the result is known; OnBuyEnd then reads the current
// count itself.
void BuySuperEnergyMoneyBoxItem::OnCount(int count)
{
    if (_wnd != nullptr && !_wnd->CanClose.Value()) {
        return;
    }
    // A row without a window has no CanClose to test, so this check keeps its number still during
    // a purchase.
    if (!_buyInProgress) {
        ShowCount(count);
    }
    UpdateGraphic(count);
    if (ButtonTextIcon* button = _buyButton.Get()) {
        button->SetLock(false);
    }
}

void BuySuperEnergyMoneyBoxItem::ShowCount(int count)
{
    if (ItemCountView* view = _itemCount.Get()) {
        WindowLayout::SetText(view->count, FormatCount(count));
    }
}

// Energy is written as plain digits, the other kinds in the money format.
std::string BuySuperEnergyMoneyBoxItem::FormatCount(int count) const
{
    return _moneyBox->BoxType == MoneyBoxType::Energy ? std::to_string(count) : Money1Display::FormatValue(count);
}

// The state is 1 while the box fills and 2 once it is full, and it is also the ending of the
// title's key. Title, bonus and button depend on that state alone, the animation on the count.
// With a capacity of 100, going from 40 to 60 stays in state 1 and touches just the animation;
// when IsFull turns true the state becomes 2 and the key ends in "_moneybox_title_2".
void BuySuperEnergyMoneyBoxItem::UpdateGraphic(int count)
{
    const int state = _moneyBox->IsFull() ? 2 : 1;
    if (state != _lastMoneyboxState) {
        _lastMoneyboxState = state;
        const std::string type = _wnd != nullptr && _wnd->Offer() != nullptr ? _wnd->Offer()->Type : std::string();
        // The title may name the capacity, the goal of a box still filling.
        WindowLayout::SetText(_titleText,
            Utils::Localize(type + "_moneybox_title_" + std::to_string(state), {FormatCount(_moneyBox->MaxCount())}));
        UpdateBonus();
        UpdateButton();
    }
    if (count != _lastMoneyboxCount) {
        _lastMoneyboxCount = count;
        _shownAnim = OfferMoneyboxCrystalWindow::GetAnimName(count, _moneyBox->MaxCount());
        if (AbstractAnimationController* animation = _animController.Get()) {
            // Play selects the stage for the count; fullness then decides whether it moves. A full
            // box keeps running, while one still filling is held still, so the pause has to follow
            // Play.
            animation->Play(_shownAnim, true).Done([] {}, [](const std::exception_ptr&) {});
            if (_moneyBox->IsFull()) {
                animation->Resume();
            } else {
                animation->Pause();
            }
        }
    }
}

// The bonus label belongs to a full box with a sale key; in other cases the container is hidden
// and its text left alone.
void BuySuperEnergyMoneyBoxItem::UpdateBonus()
{
    const bool shown = _moneyBox->IsFull() && !_moneyBox->SaleKey.empty();
    WindowLayout::SetActive(_bonusContainer.Get(), shown);
    if (shown) {
        WindowLayout::SetText(_bonusText, Utils::Localize(_moneyBox->SaleKey, {_moneyBox->Sale}));
    }
}

void BuySuperEnergyMoneyBoxItem::UpdateButton()
{
    ButtonTextIcon* button = _buyButton.Get();
    if (button == nullptr) {
        return;
    }
    if (_moneyBox->IsFull()) {
        // From here on a tap pays for the contents instead of opening the box's window.
        UserBank::MakeBuyButton(button, _moneyBox->BankItem.get(), [this] { Buy(); });
        return;
    }
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    button->SetText(Utils::Localize("open_go"));
    button->RemoveAllClickListeners();
    // The weak pointer keeps the button's listener from prolonging the box's life; a tap after the
    // box is gone does nothing.
    std::weak_ptr<UserOfferMoneyBox> box = _moneyBox;
    button->onClick().Subscribe([box](engine::Unit) {
        if (const auto shown = box.lock()) {
            shown->OpenWindow(std::nullopt);
        }
    });
}

void BuySuperEnergyMoneyBoxItem::StartCountdown()
{
    _moneyBoxTimerSub.Dispose();
    const bool running = _moneyBox->NeedTimeLeft.Value();
    WindowLayout::SetActive(_timerText.Get() != nullptr ? &_timerText->GetGameObject() : nullptr, running);
    if (!running) {
        return;
    }
    // Assigned before the direct call below, because OnCountdown may find the time already over
    // and dispose this very subscription. The direct call fills the text at once instead of half a
    // second later.
    _moneyBoxTimerSub = Utils::ForEachTime(TIMER_PERIOD, [this] { OnCountdown(); });
    OnCountdown();
}

// There are two ways to end. A box that no longer needs a countdown loses just its timer text,
// while one whose time has run out, with 0 or less left, hides the whole row.
void BuySuperEnergyMoneyBoxItem::OnCountdown()
{
    if (!_moneyBox->NeedTimeLeft.Value()) {
        _moneyBoxTimerSub.Dispose();
        WindowLayout::SetActive(_timerText.Get() != nullptr ? &_timerText->GetGameObject() : nullptr, false);
        return;
    }
    const std::int64_t left = _moneyBox->TimeLeft();
    if (left < 1) {
        _moneyBoxTimerSub.Dispose();
        GetGameObject().SetActive(false);
        return;
    }
    WindowLayout::SetText(_timerText, _timeLeftSavedString + " " + TextFormatting::GetCharNumericTime(left, true, 2, false, false));
}

void BuySuperEnergyMoneyBoxItem::Buy()
{
    // A second tap during a running purchase is ignored.
    if (_buyInProgress) {
        return;
    }
    _buyInProgress = true;
    if (_wnd != nullptr) {
        // Set before the purchase starts, so that OnCount already ignores counts changed by it.
        _wnd->CanClose.SetValue(false);
    }
    if (ButtonTextIcon* button = _buyButton.Get()) {
        button->SetLock(true);
    }
    ShowMoneyBoxRowLoader(true);
    if (Game::ServerDataUpdater != nullptr) {
        // Paired with UnlockPaymentPromise in OnBuyEnd, which both callbacks reach while the row
        // exists.
        Game::ServerDataUpdater->LockPaymentPromise();
    }
    // The purchase can finish after the row has been destroyed; the handle then yields null and
    // the result is dropped.
    engine::Handle<BuySuperEnergyMoneyBoxItem> self(this);
    _moneyBox->BuyBankItem(_moneyBox->BankItem.get(),
        [self] {
            if (BuySuperEnergyMoneyBoxItem* row = self.Get()) {
                row->OnBuyEnd(true);
            }
        },
        [self] {
            if (BuySuperEnergyMoneyBoxItem* row = self.Get()) {
                row->OnBuyEnd(false);
            }
        });
}

void BuySuperEnergyMoneyBoxItem::OnBuyEnd(bool bought)
{
    _buyInProgress = false;
    if (bought) {
        // OnCount skipped the changes made during the purchase, so the number is read afresh.
        ShowCount(_moneyBox->Count().Value());
    }
    if (_wnd != nullptr) {
        // Reopened before _onBuy, which may subscribe this row to a box again; OnCount would drop
        // a count delivered while the flag is false.
        _wnd->CanClose.SetValue(true);
    }
    if (bought) {
        // Must precede _onBuy: the window's callback can run Init on this row, and disposing
        // afterwards would end the new subscription.
        _moneyBoxSub.Dispose();
        if (_onBuy) {
            _onBuy();
        }
    } else if (ButtonTextIcon* button = _buyButton.Get()) {
        // After a failure no new count need arrive to unlock the button through OnCount, so it is
        // unlocked here.
        button->SetLock(false);
    }
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->UnlockPaymentPromise();
    }
    ShowMoneyBoxRowLoader(false);
}
