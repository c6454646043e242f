/*
 * Fills, sells, empties and refreshes a money box whose content is the player's count of one
 * counter item. Server records arrive through Update and set the capacity, portions, panels and
 * countdown. TriggerDrop picks a box and calls Drop, which credits the items at once and then runs
 * the visible part as a promise chain: wait for the icon, let it show the drop, wait for an open
 * panel to close, open the window. Callbacks that run later hold the box weakly and must lock it
 * first.
 */
#include "User/Offers/UserOfferMoneyBox.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferRefreshOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCoinWindow.h"
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxEnergyWindow.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffers.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

template <typename E>
std::string MoneyBoxNameOf(E value)
{
    return TolerantStringEnumConverter{}.WireText(value);
}

UserItems* MoneyBoxPlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

// The first icon of this box in the active HUD panels it is shown in.
OfferIconMoneyBox* FindMoneyBoxIcon(const UserOfferMoneyBox& box)
{
    // Raised on every attempt, before the panels are searched, so a retry also asks for the icons
    // to be updated.
    EventController::TriggerEvent(GameEvents::UpdateOfferIcons());
    OffersController* offers = OffersController::OfHud();
    if (offers == nullptr) {
        return nullptr;
    }
    for (OffersPanelType type : box.ServerShowPanels) {
        OffersPanel* panel = offers->GetPanelByType(type);
        if (panel == nullptr || !panel->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        for (OfferIcon* icon : panel->All()) {
            auto* moneyBoxIcon = dynamic_cast<OfferIconMoneyBox*>(icon);
            // A panel can hold icons of other boxes too, so the match is by the address of the
            // offer.
            if (moneyBoxIcon != nullptr && moneyBoxIcon->Offer() == &box) {
                return moneyBoxIcon;
            }
        }
    }
    return nullptr;
}

// Tries at once, then on every frame until the icon shows; rejected once the box is gone.
engine::Promise<engine::Handle<OfferIconMoneyBox>> WaitForMoneyBoxIcon(std::weak_ptr<UserOfferMoneyBox> alive)
{
    // The lock lasts only for this attempt. The retry below captures the weak pointer, so polling
    // does not keep a removed box alive.
    const auto box = alive.lock();
    if (box == nullptr) {
        return engine::Promise<engine::Handle<OfferIconMoneyBox>>::Rejected(
            std::make_exception_ptr(std::runtime_error("The money box is gone")));
    }
    if (OfferIconMoneyBox* icon = FindMoneyBoxIcon(*box)) {
        return engine::Promise<engine::Handle<OfferIconMoneyBox>>::Resolved(engine::Handle<OfferIconMoneyBox>(icon));
    }
    return Utils::NextFrame().Then([alive] { return WaitForMoneyBoxIcon(alive); });
}

VariablePanelLoader* MoneyBoxPanelHost()
{
    FloatingPanelsManager* panels = Game::FloatingPanels();
    return panels != nullptr ? panels->VariablePanelInstance() : nullptr;
}

bool MoneyBoxMapPanelOpen()
{
    const VariablePanelLoader* host = MoneyBoxPanelHost();
    return host != nullptr && host->CurrentPanel() != nullptr;
}

// Resolved on the host's next panel close; at once without a host.
engine::Promise<void> NextMoneyBoxPanelClose()
{
    VariablePanelLoader* host = MoneyBoxPanelHost();
    if (host == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> closed;
    // The handler has to dispose its own subscription, which exists only once Subscribe has
    // returned. The shared holder is captured first and filled by the assignment, so a single
    // close event settles the promise.
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = host->PanelClosedEvent.Subscribe([closed, subscription](UiPanelBase*) mutable {
        subscription->Dispose();
        if (closed.IsPending()) {
            closed.Resolve();
        }
    });
    return closed;
}

} // namespace

void UserOfferMoneyBox::TriggerDrop(
    MoneyBoxType type, TriggerType trigger, std::optional<engine::Vector3> dropStartPosition, std::optional<int> count)
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return;
    }
    // The search stops at the first match, so a second box of the same kind gets nothing from this
    // trigger.
    for (const auto& box : Game::User->Offers->GetAllByType<UserOfferMoneyBox>()) {
        if (box->BoxType == type) {
            box->Drop(trigger, dropStartPosition.value_or(engine::Vector3{}), count);
            return;
        }
    }
}

engine::ReactiveProperty<int>& UserOfferMoneyBox::Count() const
{
    // Shared by all boxes without a counter item, so callers must only read it: a value set here
    // would show up in each of them.
    static engine::ReactiveProperty<int> none{0};
    // The member owns the property after this function returns, which keeps the returned reference
    // valid. A later call may replace it once Item has changed.
    _count = Item != nullptr ? Item->UserReactive() : nullptr;
    return _count != nullptr ? *_count : none;
}

int UserOfferMoneyBox::MinCount() const
{
    return Threshold && Threshold->MinCount ? static_cast<int>(*Threshold->MinCount) : 0;
}

int UserOfferMoneyBox::MaxCount() const { return Threshold ? GetMaxCountData(*Threshold) : 0; }

bool UserOfferMoneyBox::CanBuy() const
{
    const int count = Count().Value();
    // The second test matters when MinCount() is 0: an empty box would otherwise count as ready to
    // buy.
    return count >= MinCount() && count > 0;
}

// A box without a capacity record is never full, so it neither counts down nor opens by itself.
bool UserOfferMoneyBox::IsFull() const { return Threshold && Count().Value() >= MaxCount(); }

// Serves both the capacity and the portions of a drop. A coin box with Dcost 100 at level 10 gets
// the factor (186 + 20 - 25 + 1.4) / 100 + 6 = 7.824, and the floor of 782.4 is 782. Without a
// player the level is 0, the factor 6.014 and the result 601. Dcost on another kind of box is
// ignored.
int UserOfferMoneyBox::GetMaxCountData(const CountData& data) const
{
    if (data.Dcost && BoxType == MoneyBoxType::Coins) {
        const float level = Game::User != nullptr && Game::User->Level != nullptr
            ? static_cast<float>(Game::User->Level->Id) : 0.0f;
        const float factor = ((1.86f * level * level + 0.02f * level * level * level) - 2.5f * level + 1.4f) / 100.0f + 6.0f;
        return static_cast<int>(std::floor(*data.Dcost * factor));
    }
    return data.MaxCount ? static_cast<int>(*data.MaxCount) : 0;
}

// Value i belongs to types[i]. These are full portions, without the trimming to the room left that
// DropAmount does.
std::vector<int> UserOfferMoneyBox::GetDropCountValues(const std::vector<TriggerType>& types) const
{
    std::vector<int> values;
    values.reserve(types.size());
    for (TriggerType type : types) {
        const auto entry = DropCounts.find(type);
        values.push_back(entry != DropCounts.end() ? GetMaxCountData(entry->second) : 0);
    }
    return values;
}

// The panel added first is the main one. If TopRight was added before StoryTopRight it leads; once
// a record hides it, StoryTopRight moves to the front.
OffersPanelType UserOfferMoneyBox::MainPanelType() const
{
    return ServerShowPanels.empty() ? OffersPanelType::NotShow : ServerShowPanels.front();
}

engine::Promise<OfferIcon*> UserOfferMoneyBox::GetIcon()
{
    return OfferIconTemplate::Create<OfferIconMoneyBox>(PrefabName(), shared_from_this());
}

// A record may be partial: a field it lacks keeps its earlier value. The order matters, as the
// panels depend on BoxType, the countdown on ResetTime and the emptying on Item, each of which the
// same record may change.
void UserOfferMoneyBox::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferMoneyBox>(data);
    if (record.NeedShow) {
        NeedShow = *record.NeedShow;
    }
    if (record.Item) {
        Item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(*record.Item) : nullptr;
        if (Item == nullptr) {
            GameLogger::warning("[Offers] Money box " + std::to_string(Id) + " counts an unknown item " + std::to_string(*record.Item));
        }
    }
    if (record.Thresholds) {
        Threshold = *record.Thresholds;
    }
    if (record.BankPosition) {
        BankItem = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*record.BankPosition) : nullptr;
    }
    if (record.BoxType) {
        BoxType = *record.BoxType;
    }
    if (record.Tasks) {
        // Portions are keyed by the task's own type, not by the record's key. Triggers the record
        // leaves out keep their portions.
        for (const auto& [key, task] : *record.Tasks) {
            DropCounts[task.Type] = task;
        }
    }
    if (BoxType == MoneyBoxType::Energy) {
        ShowPanel(OffersPanelType::Energy, true);
    } else {
        if (record.ShowInMainPanel) {
            ShowPanel(OffersPanelType::TopRight, *record.ShowInMainPanel);
        }
        if (record.ShowInStoryPanel) {
            ShowPanel(OffersPanelType::StoryTopRight, *record.ShowInStoryPanel);
        }
    }
    if (!record.Sale.empty()) {
        Sale = record.Sale;
    }
    if (!record.SaleKey.empty()) {
        SaleKey = record.SaleKey;
    }
    if (record.ResetTime) {
        ResetTime = *record.ResetTime;
        // The countdown counts as running when less than a full reset period remains: with
        // ResetTime 3600, a TimeLeft() of 3599 gives true and 3600 gives false.
        NeedTimeLeft.SetValue(TimeLeft() < ResetTime);
    }
    if (record.Reinit.value_or(false)) {
        RemoveAllCounterItems();
    }
    if (!Threshold) {
        GameLogger::warning("[Offers] Money box " + std::to_string(Id) + " has no capacity: it counts as 0 and never fills");
    }
    // Sent last, so listeners see the box with the whole record applied.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferMoneyBox>(this));
    }
}

// Acts only on a change, so a record that repeats a flag does not disturb the order MainPanelType
// depends on.
void UserOfferMoneyBox::ShowPanel(OffersPanelType panel, bool shown)
{
    const auto found = std::find(ServerShowPanels.begin(), ServerShowPanels.end(), panel);
    if (shown && found == ServerShowPanels.end()) {
        ServerShowPanels.push_back(panel);
    } else if (!shown && found != ServerShowPanels.end()) {
        ServerShowPanels.erase(found);
    }
}

void UserOfferMoneyBox::RemoveAllCounterItems()
{
    UserItems* items = MoneyBoxPlayerItems();
    if (items != nullptr && Item != nullptr) {
        items->RemoveItems(*Item, items->GetCount(Item->Id, false, Areas::FARM), Areas::FARM);
    }
}

// Trims the portion to the room left. With a capacity of 500, 450 held and a portion of 80, the
// sum 530 is over the limit and 50 is returned. The result can be negative when the box holds more
// than its capacity, so callers must test for more than 0 before adding.
int UserOfferMoneyBox::DropAmount(TriggerType trigger, std::optional<int> count) const
{
    const auto entry = DropCounts.find(trigger);
    if (entry == DropCounts.end()) {
        GameLogger::error("[Offers] Money box " + MoneyBoxNameOf(BoxType) + " trigger not found: " + MoneyBoxNameOf(trigger));
        return 0;
    }
    int amount = GetMaxCountData(entry->second) * count.value_or(1);
    const int current = Item != nullptr ? Item->UserAmount(Areas::FARM, false) : 0;
    if (current + amount > MaxCount()) {
        amount = MaxCount() - current;
    }
    return amount;
}

void UserOfferMoneyBox::Drop(TriggerType trigger, engine::Vector3 dropStartPosition, std::optional<int> count)
{
    const int amount = DropAmount(trigger, count);
    UserItems* items = MoneyBoxPlayerItems();
    if (amount > 0 && items != nullptr && Item != nullptr) {
        // The items are credited before any animation, so the amount counts even if the icon never
        // appears. The countdown starts with the drop that fills the box and is not restarted
        // while it runs.
        items->AddItems(*Item, amount, Areas::FARM);
        if (!NeedTimeLeft.Value() && ResetTime > 0 && IsFull()) {
            SetTimerActive();
        }
    }
    const bool firstShow = !NeedShow && amount > 0;
    // Has to be read before InitFirstShow, which fills _waitForPanelClose. Later drops that come
    // while the box is still hidden see the promise and skip the setup.
    const bool needInitActions = firstShow && !_waitForPanelClose;
    // Taken after the items are added, since it tests IsFull() on the new count.
    const bool needShowWindowAction = TakeWindowAction();
    if (needInitActions) {
        InitFirstShow();
    }
    std::weak_ptr<UserOfferMoneyBox> alive = std::static_pointer_cast<UserOfferMoneyBox>(shared_from_this());
    // While the box is still hidden, its drops wait on the one stored promise; searching earlier
    // would only poll for an icon that is not shown yet.
    const engine::Promise<void> start = firstShow && _waitForPanelClose ? *_waitForPanelClose : engine::Promise<void>::Resolved();
    start.Then([alive, amount, dropStartPosition, needInitActions] {
            return WaitForMoneyBoxIcon(alive).Then([amount, dropStartPosition, needInitActions](engine::Handle<OfferIconMoneyBox> icon) {
                OfferIconMoneyBox* shown = icon.Get();
                return shown != nullptr ? shown->Drop(amount, dropStartPosition, needInitActions)
                                        : engine::Promise<void>::Resolved();
            });
        })
        .Then([] { return MoneyBoxMapPanelOpen() ? NextMoneyBoxPanelClose() : engine::Promise<void>::Resolved(); })
        .Finally([alive, needShowWindowAction] {
            // This step runs after success and failure alike, so the window still opens when the
            // icon step fails, provided the box exists.
            if (!needShowWindowAction) {
                return;
            }
            Utils::Wait(SHOW_WINDOW_DELAY).Done([alive] {
                if (const auto box = alive.lock()) {
                    box->OpenWindow(std::nullopt);
                }
            });
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

// Grants the window once per fill: the stored flag blocks repeats until a completed purchase
// clears it in BuyBankItem.
bool UserOfferMoneyBox::TakeWindowAction()
{
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    if (settings == nullptr || settings->GetMoneyBoxShown(*this) || !IsFull()) {
        return false;
    }
    settings->SetMoneyBoxShown(*this, true);
    return true;
}

void UserOfferMoneyBox::InitFirstShow()
{
    VariablePanelLoader* host = MoneyBoxPanelHost();
    if (host == nullptr || host->CurrentPanel() == nullptr) {
        NeedShow = true;
        _waitForPanelClose = engine::Promise<void>::Resolved();
        return;
    }
    std::weak_ptr<UserOfferMoneyBox> alive = std::static_pointer_cast<UserOfferMoneyBox>(shared_from_this());
    // The promise kept is the one that settles after NeedShow is set, so drops waiting on it look
    // for the icon only then.
    _waitForPanelClose = NextMoneyBoxPanelClose().Then([alive] {
        if (const auto box = alive.lock()) {
            box->NeedShow = true;
        }
    });
}

void UserOfferMoneyBox::SetTimerActive()
{
    // The end is moved first, so observers woken by NeedTimeLeft already read the new end time.
    TimeEnd = GameTime::Now() + ResetTime;
    NeedTimeLeft.SetValue(true);
}

void UserOfferMoneyBox::BuyBankItem(const UserBankItem* bankItem, Callback onComplete, Callback onError)
{
    std::weak_ptr<UserOfferMoneyBox> alive = std::static_pointer_cast<UserOfferMoneyBox>(shared_from_this());
    // Copied now, because the purchase finishes later and the bank item behind the raw pointer may
    // be gone by then.
    std::vector<ItemCount> bought = bankItem != nullptr ? bankItem->BuyItems : std::vector<ItemCount>{};
    UserOffer::BuyBankItem(bankItem, [alive, bought = std::move(bought), onComplete = std::move(onComplete)] {
        if (const auto box = alive.lock()) {
            if (Game::User != nullptr && Game::User->Settings != nullptr) {
                // Clearing the flag lets the window open by itself again at the next fill. The
                // counter is emptied before the bought items go in, so the removal can't take
                // them.
                Game::User->Settings->SetMoneyBoxShown(*box, false);
            }
            box->RemoveAllCounterItems();
            if (UserItems* items = MoneyBoxPlayerItems()) {
                items->AddItems(bought, Areas::FARM);
            }
            box->NeedTimeLeft.SetValue(false);
        }
        if (onComplete) {
            onComplete();
        }
    }, std::move(onError));
}

engine::Promise<void> UserOfferMoneyBox::Refresh()
{
    // One refresh until the server answers: a second would empty the box again.
    if (IsRefresh && _refreshing) {
        return *_refreshing;
    }
    RemoveAllCounterItems();
    NeedTimeLeft.SetValue(false);
    IsRefresh = true;
    engine::Promise<void> refreshed;
    _refreshing = refreshed;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return refreshed;
    }
    std::weak_ptr<UserOfferMoneyBox> alive = std::static_pointer_cast<UserOfferMoneyBox>(shared_from_this());
    try {
        queries->RequestPromise(std::make_shared<OfferRefreshOperation>(Id), false)
            .Done([alive, refreshed](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                // The answer is applied while IsRefresh is still set, so OpenWindow can't show the
                // old state; waiting callers are told last.
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (const auto box = alive.lock()) {
                    box->IsRefresh = false;
                }
                refreshed.Resolve();
            }, [](const std::exception_ptr&) { GameLogger::warning("[Offers] The money box refresh was not answered"); });
    } catch (const std::exception& error) {
        GameLogger::warning(std::string("[Offers] The money box refresh was not sent: ") + error.what());
    }
    return refreshed;
}

AbstractWindow* UserOfferMoneyBox::OpenWindow(const std::optional<ServerLogsParams::Map>& logParams)
{
    if (IsRefresh) {
        return nullptr;
    }
    auto self = std::static_pointer_cast<UserOfferMoneyBox>(shared_from_this());
    switch (BoxType) {
    case MoneyBoxType::Coins:
        return OfferMoneyboxCoinWindow::Of(self, logParams);
    case MoneyBoxType::Energy:
        return OfferMoneyboxEnergyWindow::Of(self, logParams);
    // Crystals leaves the switch for the shared return below, which also covers a value outside
    // the enumerators.
    case MoneyBoxType::Crystals:
        break;
    }
    return OfferMoneyboxCrystalWindow::Of(self, logParams);
}
