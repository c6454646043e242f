/*
 * Runs a window that sells an offer's positions in daily, weekly, monthly and shop rows, next to a
 * money box and an offerwall row. OnAwake binds the rows, Init fills them and starts the timer,
 * and OnTimer updates the countdowns and starts a refresh when the offer needs one, which leads
 * back to Init. A row's tap enters through BuyPos, splits into store, item or advert payment, and
 * a completed purchase ends in ReinitPos for that row. The two progress flags hold the timer back,
 * and CanClose keeps the window open meanwhile.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemAbstractWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "UI/DropController.h"
#include "UI/Screens/Offers/OfferPurchaseSteps.h"
#include "UI/HUD/Money1Display.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyItem.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyMoneyBoxItem.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemMultipleItem.h"
#include "UI/Screens/BuySuperEnergyWindow/OfferwallItemView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferBuyTimePositions.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

// A missing position is shown as 0 time left.
std::string SuperRefreshText(const std::shared_ptr<OfferBuyTimePositionData>& position)
{
    const std::int64_t left = position != nullptr ? position->TimeLeft() : 0;
    return Utils::Localize("refresh_in", {TextFormatting::GetCharNumericTime(left, true, 2, false, false)});
}

// A missing list yields no rows, and the loops over it then do nothing.
std::vector<engine::GameObject*> SuperRowNodes(engine::GameObject& root, std::string_view list)
{
    engine::GameObject* node = WindowLayout::Node(root, list);
    return node != nullptr ? node->Children() : std::vector<engine::GameObject*>{};
}

} // namespace

void BuySuperItemAbstractWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "_title");
    _dailyTitle = WindowLayout::TextAt(root, "_dailyTitle");
    _dailyTimer = WindowLayout::TextAt(root, "_dailyTimer");
    _weeklyTitle = WindowLayout::TextAt(root, "_weeklyTitle");
    _weeklyTimer = WindowLayout::TextAt(root, "_weeklyTimer");
    _monthlyTitle = WindowLayout::TextAt(root, "_monthlyTitle");
    _monthlyTimer = WindowLayout::TextAt(root, "_monthlyTimer");
    _moneyCount = WindowLayout::TextAt(root, "_moneyCount");
    _moneyTarget = WindowLayout::Node(root, "_moneyTarget");
    // The order of the child nodes matters: a row's place in the vector is what Init and ReinitPos
    // translate to and from a position id.
    for (engine::GameObject* node : SuperRowNodes(root, "_dailyItems")) {
        _dailyItems.emplace_back(BindRow(node, false));
    }
    for (engine::GameObject* node : SuperRowNodes(root, "_shopItems")) {
        _shopItems.emplace_back(BindRow(node, false));
    }
    // Just the weekly and monthly rows can take the multiple-item form, as the subclass decides;
    // daily and shop rows are bound as single ones.
    _weeklyItem = BindRow(WindowLayout::Node(root, "_weeklyItem"), MultipleItemRows());
    _monthlyItem = BindRow(WindowLayout::Node(root, "_monthlyItem"), MultipleItemRows());
    _moneyBoxItem = BuySuperEnergyMoneyBoxItem::On(WindowLayout::Node(root, "_moneyBoxItem"));
    _offerwallItemView = OfferwallItemView::On(WindowLayout::Node(root, "_offerwallItemView"));
    WindowLayout::AddCloser(*this);
}

BuySuperEnergyItem* BuySuperItemAbstractWindow::BindRow(engine::GameObject* node, bool multiple)
{
    return multiple ? BuySuperItemMultipleItem::On(node) : BuySuperEnergyItem::On(node);
}

void BuySuperItemAbstractWindow::OnDestroy()
{
    // A window can be destroyed without a successful Close, so the listener is removed here as
    // well.
    StopOfferUpdates();
    _timerSub.Dispose();
    _moneyCountSub.Dispose();
    AbstractWindow::OnDestroy();
}

// The suffix depends on _byUser, which Init stores, so the name is settled only after Init.
std::string BuySuperItemAbstractWindow::ClassName() const
{
    return AbstractWindow::ClassName() + (_byUser ? "_user" : "_system");
}

std::optional<ServerLogsParams> BuySuperItemAbstractWindow::LogParams() const
{
    ServerLogsParams params = AbstractWindow::LogParams().value_or(ServerLogsParams());
    // The money box is reported only while its row is switched on; a box hidden by InitMoneyBox or
    // by its own countdown stays out of the log.
    if (EnergyBox != nullptr && _moneyBoxItem && _moneyBoxItem->GetGameObject().ActiveSelf()) {
        params.AddOffer(EnergyBox.get());
    }
    return params;
}

UserOffer* BuySuperItemAbstractWindow::Offer() const { return _offer.get(); }

void BuySuperItemAbstractWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    // Ends the updates before the window closes, as one arriving later would run Init on it again.
    StopOfferUpdates();
    AbstractWindow::Close();
}

// Runs on opening and again after a refresh or an offer update, so whatever it subscribes to must
// first be released. The offer and _byUser are stored before OnInit, which lets a subclass rely on
// them there. With a null offer the window stays unfilled and no timer starts.
void BuySuperItemAbstractWindow::Init(std::shared_ptr<UserOfferBuyTimePositions> offer, bool byUser)
{
    _offer = std::move(offer);
    _byUser = byUser;
    if (_offer == nullptr) {
        return;
    }
    OnInit();
    WindowLayout::SetText(_title, Utils::Localize(TitleKey()));
    WindowLayout::SetText(_dailyTitle, Utils::Localize("daily_offer"));
    for (std::size_t i = 0; i < _dailyItems.size(); ++i) {
        if (BuySuperEnergyItem* row = _dailyItems[i].Get()) {
            // Row i shows position DAILY_START_ITEM + i, so the third row, i = 2, shows
            // DAILY_START_ITEM + 2. A position the offer lacks comes back null and the row shows
            // itself empty.
            row->Init(this, _offer->GetItemAt(DAILY_START_ITEM + static_cast<int>(i)));
        }
    }
    WindowLayout::SetText(_weeklyTitle, Utils::Localize("weekly_offer"));
    if (BuySuperEnergyItem* row = _weeklyItem.Get()) {
        row->Init(this, _offer->GetItemAt(WEEKLY_ITEM));
    }
    WindowLayout::SetText(_monthlyTitle, Utils::Localize("monthly_offer"));
    if (BuySuperEnergyItem* row = _monthlyItem.Get()) {
        row->Init(this, _offer->GetItemAt(MONTHLY_ITEM));
    }
    for (std::size_t i = 0; i < _shopItems.size(); ++i) {
        if (BuySuperEnergyItem* row = _shopItems[i].Get()) {
            row->Init(this, _offer->GetItemAt(SHOP_START_ITEM + static_cast<int>(i)));
        }
    }
    InitMoneyBox();
    if (OfferwallItemView* offerwall = _offerwallItemView.Get()) {
        offerwall->Init(OfferwallItem());
    }
    _timerSub.Dispose();
    _timerSub = Utils::ForEachTime(TIMER_PERIOD, [this] { OnTimer(); });
    // Fills the countdowns without waiting for the first tick. When Init runs inside Refresh,
    // _refreshInProgress is still set, so this call returns at once and cannot start another
    // refresh from within the first.
    OnTimer();
    _moneyCountSub.Dispose();
    if (const auto item = MoneyItem(); item != nullptr && _moneyCount) {
        if (const auto count = item->UserReactive()) {
            // The subscription holds a handle to the text alone, so it needs nothing from the
            // window when a value arrives.
            engine::Handle<engine::Text> text = _moneyCount;
            _moneyCountSub = count->Subscribe([text](int value) { WindowLayout::SetText(text, Money1Display::FormatValue(value)); });
        }
    }
    // Removing before adding leaves one listener however often Init runs.
    StopOfferUpdates();
    ListenOfferUpdates();
}

// Also serves as the money box row's purchase callback, so the box is looked up afresh once it has
// been bought. The first box of this window's kind is taken, and none leaves EnergyBox null and
// the row hidden.
void BuySuperItemAbstractWindow::InitMoneyBox()
{
    EnergyBox = nullptr;
    if (Game::User != nullptr && Game::User->Offers != nullptr) {
        for (const auto& box : Game::User->Offers->GetAllByType<UserOfferMoneyBox>()) {
            if (box->BoxType == BoxKind()) {
                EnergyBox = box;
                break;
            }
        }
    }
    BuySuperEnergyMoneyBoxItem* row = _moneyBoxItem.Get();
    if (row == nullptr) {
        return;
    }
    const bool shown = EnergyBox != nullptr && EnergyBox->IsAvailable() && EnergyBox->NeedShowIcon();
    // Switched on before Init, not after: Init may find the box's time already over and hide the
    // row, and a later activation would bring it back.
    row->GetGameObject().SetActive(shown);
    if (shown) {
        row->Init(this, EnergyBox, [this] { InitMoneyBox(); });
    }
}

void BuySuperItemAbstractWindow::OnTimer()
{
    // Skipped during a purchase or a refresh, so a refresh cannot replace the rows in the middle
    // of a payment, nor start twice.
    if (_buyInProgress || _refreshInProgress || _offer == nullptr) {
        return;
    }
    // The daily rows share one countdown, taken from the first of them.
    const auto firstDaily = _dailyItems.empty() || !_dailyItems.front() ? nullptr : _dailyItems.front()->PositionData();
    WindowLayout::SetText(_dailyTimer, SuperRefreshText(firstDaily));
    WindowLayout::SetText(_weeklyTimer, SuperRefreshText(_weeklyItem ? _weeklyItem->PositionData() : nullptr));
    WindowLayout::SetText(_monthlyTimer, SuperRefreshText(_monthlyItem ? _monthlyItem->PositionData() : nullptr));
    if (_offer->NeedRefresh()) {
        Refresh();
    }
}

// Blocks closing and shows the loader until the offer has answered. A failed refresh leaves the
// rows as they were, and a later tick tries again if the offer still needs it.
void BuySuperItemAbstractWindow::Refresh()
{
    _refreshInProgress = true;
    CanClose.SetValue(false);
    OfferPurchaseSteps::ShowLoader(true);
    engine::Handle<BuySuperItemAbstractWindow> self(this);
    _offer->Refresh()
        .Then([self] {
            if (BuySuperItemAbstractWindow* window = self.Get()) {
                window->_timerSub.Dispose();
                window->Init(window->_offer, window->_byUser);
            }
        })
        .Finally([self] {
            // Stands outside the handle check, so the loader goes away even if the window was
            // destroyed during the refresh.
            OfferPurchaseSteps::ShowLoader(false);
            if (BuySuperItemAbstractWindow* window = self.Get()) {
                window->_refreshInProgress = false;
                window->CanClose.SetValue(true);
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

// The two flags change together: one stops further purchases and timer work, the other stops the
// window from closing.
void BuySuperItemAbstractWindow::SetBusy(bool busy)
{
    _buyInProgress = busy;
    CanClose.SetValue(!busy);
}

// A tap during a running purchase is ignored. A free position has neither a store price nor an
// advert, so it goes through BuyWithItems like one with an item price.
void BuySuperItemAbstractWindow::BuyPos(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    if (_buyInProgress || _offer == nullptr) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    if (position.HasRealPos()) {
        BuyReal(position);
    } else if (!position.HasAd()) {
        BuyWithItems(position, buttonTransform);
    } else {
        BuyAdvert(position, buttonTransform);
    }
}

void BuySuperItemAbstractWindow::BuyReal(const OfferBuyTimePositionData& position)
{
    SetBusy(true);
    OfferPurchaseSteps::BeginStorePurchase();
    engine::Handle<BuySuperItemAbstractWindow> self(this);
    // Copied, because the callbacks run later, when the position itself may no longer exist.
    const int id = position.Id;
    _offer->BuyBankItem(position,
        [self, id] {
            BuySuperItemAbstractWindow* window = self.Get();
            if (window == nullptr) {
                return;
            }
            window->_wasBuyClick = true;
            // Cleared before OnTimer, which would otherwise return at once.
            window->SetBusy(false);
            OfferPurchaseSteps::EndStorePurchase(true);
            window->ReinitPos(id);
            window->OnTimer();
        },
        [self] {
            OfferPurchaseSteps::EndStorePurchase(false);
            if (BuySuperItemAbstractWindow* window = self.Get()) {
                window->SetBusy(false);
                window->OnTimer();
            }
        });
}

// The purchase answers at once, so no busy state is needed. A refusal skips the drop and leaves
// the row unchanged.
void BuySuperItemAbstractWindow::BuyWithItems(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    if (Game::Sound) {
        Game::Sound->PlaySoundPurchase();
    }
    if (_offer->BuyPosition(position, nullptr)) {
        OnBought(position, buttonTransform);
    }
    OnTimer();
}

void BuySuperItemAbstractWindow::BuyAdvert(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    AdvertisingController* ads = Game::AdvertisingController();
    if (ads == nullptr || !position.AdPoint) {
        return;
    }
    SetBusy(true);
    // An advert can play for a while, during which the row may be given other data, so the
    // position is copied and the button held by handle.
    auto held = std::make_shared<OfferBuyTimePositionData>(position);
    engine::Handle<BuySuperItemAbstractWindow> self(this);
    engine::Handle<engine::Transform> button(buttonTransform);
    ads->ShowAdPromise(*position.AdPoint)
        .Then([self, held, button](const AdOptions& advert) {
            BuySuperItemAbstractWindow* window = self.Get();
            if (window == nullptr) {
                return;
            }
            if (Game::Sound) {
                Game::Sound->PlaySoundPurchase();
            }
            // The reward is claimed only after the advert promise succeeds; if the offer then
            // refuses it, a text floats up from the button instead of a drop.
            if (window->_offer->BuyPosition(*held, &advert)) {
                window->OnBought(*held, button.Get());
            } else if (engine::Transform* at = button.Get()) {
                Utils::ShowFloatingText(*at, Utils::Localize("no_reward_text"));
            }
        })
        .Finally([self, held] {
            // Reached after a watched and a failed advert alike, so the row returns to its current
            // state and the window is released either way.
            if (BuySuperItemAbstractWindow* window = self.Get()) {
                window->ReinitPos(held->Id);
                window->SetBusy(false);
                window->OnTimer();
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

void BuySuperItemAbstractWindow::OnBought(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    _wasBuyClick = true;
    if (DropController* drops = DropController::Instance(); drops != nullptr && position.Item) {
        // Without a button transform the drop starts from the zero vector.
        drops->DropItems(*position.Item, buttonTransform != nullptr ? buttonTransform->Position() : engine::Vector3{}, true, false);
    }
    // Comes last because the row's Init replaces its shared data, which position may refer to.
    ReinitPos(position.Id);
}

// The reverse of the numbering in Init: SHOP_START_ITEM + 2 gives at = 2, the third shop row. The
// shop range includes LAST_ROW_ITEM, while the daily range stops before WEEKLY_ITEM. An id beyond
// the rows in the layout finds no row, yet the bank log is still sent.
void BuySuperItemAbstractWindow::ReinitPos(int posIndex)
{
    BuySuperEnergyItem* row = nullptr;
    if (posIndex == WEEKLY_ITEM) {
        row = _weeklyItem.Get();
    } else if (posIndex == MONTHLY_ITEM) {
        row = _monthlyItem.Get();
    } else if (posIndex >= SHOP_START_ITEM && posIndex <= LAST_ROW_ITEM) {
        const auto at = static_cast<std::size_t>(posIndex - SHOP_START_ITEM);
        row = at < _shopItems.size() ? _shopItems[at].Get() : nullptr;
    } else if (posIndex >= DAILY_START_ITEM && posIndex < WEEKLY_ITEM) {
        const auto at = static_cast<std::size_t>(posIndex - DAILY_START_ITEM);
        row = at < _dailyItems.size() ? _dailyItems[at].Get() : nullptr;
    }
    if (row != nullptr && _offer != nullptr) {
        row->Init(this, _offer->GetItemAt(posIndex));
    }
    ServerLogs::SendBankLogs(LogParams());
}

// An empty result lets the caller tell a missing target from one placed at the origin.
std::optional<engine::Vector3> BuySuperItemAbstractWindow::MoneyTargetPosition() const
{
    const engine::GameObject* target = _moneyTarget.Get();
    return target != nullptr ? std::optional<engine::Vector3>(target->GetTransform().Position()) : std::nullopt;
}
