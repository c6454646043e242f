/*
 * Keeps a saving offer in step with the inventory. Server records fill in the thresholds, item,
 * sale and tasks field by field; a finished drop, or a record naming the item, leads to a recount,
 * which sets the fill state and refreshes the bound icon. Thresholds that arrive a second time
 * first wipe the counters, tasks and sale of the old cycle. The text and percentage methods work
 * from the values this leaves behind.
 */
#include "User/Offers/UserOfferPiggyBank.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPiggyBank.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "UI/Screens/Offers/OfferPiggyBankWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

std::shared_ptr<const Item> CatalogueItem(int id)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

} // namespace

UserOfferPiggyBank::UserOfferPiggyBank(int id)
    : UserOfferDynamicContent(id, "offer_vender_girl_full")
{
    if (UserItems* items = PlayerItems()) {
        // The callback holds a bare this, so the subscription must not outlive the offer; OnRemove
        // ends it through _dropListener.
        _dropListener.Add(items->OnDropFinishEvent.Subscribe([this](const ItemCount& item) { OnDrop(item); }));
    }
}

int UserOfferPiggyBank::NumType() const
{
    if (IsCrystal()) {
        return 0;
    }
    if (IsMoney()) {
        return 1;
    }
    return IsEnergy() ? 2 : -1;
}

std::string UserOfferPiggyBank::TypeStringRef() const
{
    if (!WindowType) {
        // Returned without an underscore, so crystal keys close up: piggy_bank_half_desc, against
        // piggy_bank_money_half_desc for money.
        return std::string(TYPE_CRYSTAL);
    }
    return *WindowType + "_";
}

void UserOfferPiggyBank::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    const auto record = engine::json::FromJson<ServerOfferPiggyBank>(data);
    if (record.Thresholds) {
        // Must stay ahead of the fields below: thresholds sent again call Reset, which empties
        // Tasks, Sale and SaleKey and zeroes the inventory count of the item held so far. Run
        // later, it would wipe what this same record brought.
        UpdateThresholds(*record.Thresholds);
    }
    if (record.Pos) {
        const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
        BankItems[1] = bank != nullptr ? bank->GetById(*record.Pos) : nullptr;
        BankItem = BankItems[1];
    }
    if (record.Item) {
        Item = CatalogueItem(*record.Item);
        // Counted once the thresholds are in, so State is judged against this record's needs.
        SyncCount();
    }
    if (record.Sale) {
        Sale = *record.Sale;
    }
    if (record.SaleKey) {
        SaleKey = record.SaleKey;
    }
    if (record.Tasks) {
        // Ids are looked up from 1 to the number of entries, MAX_TASKS at most. A task already
        // held keeps its type and count until Reset empties the list.
        const int entries = std::min(MAX_TASKS, static_cast<int>(record.Tasks->size()));
        for (int id = 1; id <= entries; ++id) {
            const auto entry = record.Tasks->find(id);
            const bool known = std::any_of(
                Tasks.begin(), Tasks.end(), [id](const UserOfferPiggyBankTask& task) { return task.Id == id; });
            if (entry != record.Tasks->end() && !known) {
                Tasks.emplace_back(id, entry->second.Type, entry->second.Count, this);
            }
        }
    }
    if (record.Tutor) {
        _tutor = record.Tutor;
    }
}

void UserOfferPiggyBank::UpdateThresholds(const engine::json::OrderedMap<int, std::optional<int>>& thresholds)
{
    bool reset = false;
    const int entries = static_cast<int>(thresholds.size());
    for (int id = 1; id <= std::min(MAX_THRESHOLDS, entries); ++id) {
        const auto entry = thresholds.find(id);
        if (entry == thresholds.end() || !entry->second) {
            continue;
        }
        const int need = *entry->second;
        auto known = std::find_if(
            Thresholds.begin(), Thresholds.end(), [id](const UserOfferPiggyBankThreshold& t) { return t.Id == id; });
        if (known != Thresholds.end()) {
            // Thresholds sent again start a new cycle, once per record.
            if (!reset) {
                // Comes before the need is stored, because Reset also puts _minCount back to its
                // maximum. With needs 100 and 300 sent again, id 1 resets and brings the minimum
                // to 100; id 2 skips the reset, so that 100 survives.
                Reset();
                reset = true;
            }
            known->Need = need;
        } else {
            Thresholds.push_back({id, need});
        }
        _minCount = std::min(_minCount, need);
    }
}

float UserOfferPiggyBank::GetPercent(int count) const
{
    if (Thresholds.size() < 2) {
        return 0.0f;
    }
    const float first = static_cast<float>(Thresholds[0].Need);
    const float second = static_cast<float>(Thresholds[1].Need);
    // Needs that do not climb give no scale to fill.
    if (first <= 0.0f || second <= first) {
        return 0.0f;
    }
    const float value = static_cast<float>(count);
    if (value < first) {
        // With needs 100 and 300, a count of 50 gives 0.5 / 100 * 50 = 0.25.
        return 0.5f / first * value;
    }
    const float share = IsEnergy() ? 0.5f : 0.4f;
    // With the same needs, 200 gives 0.4 / 200 * 100 + 0.5 = 0.7 and 300 gives 0.9; energy gives
    // 0.75 and 1.0. A count of 500 gives 1.3, so a caller that needs a bound must clamp.
    return share / (second - first) * (value - first) + 0.5f;
}

std::string UserOfferPiggyBank::GetHelpDesc(int index) const
{
    // Crystal is spelled out because TypeStringRef is empty for it, and HelpDesc would give
    // piggy_bank_help_desc.
    const std::string key = WindowType ? HelpDesc() : std::string(PIGGY_BANK) + "crystal_help_desc";
    std::vector<std::string> needs;
    needs.reserve(Thresholds.size());
    for (const UserOfferPiggyBankThreshold& threshold : Thresholds) {
        needs.push_back(std::to_string(threshold.Need));
    }
    return Game::Localize(key + "_" + std::to_string(index), needs);
}

std::string UserOfferPiggyBank::Desc() const
{
    if (LastViewState == 0) {
        return UserOfferDynamicContent::Desc();
    }
    // LastViewState decides, not State: a threshold reached since the last viewing does not change
    // the text yet.
    const std::string fill = LastViewState == 1 ? "half" : "full";
    return Game::Localize(std::string(PIGGY_BANK) + TypeStringRef() + fill + "_desc");
}

std::string UserOfferPiggyBank::GetFilePath(const std::string& fileName) const
{
    return ContentPath() + (IsEnergy() ? "energy/" : "") + fileName;
}

void UserOfferPiggyBank::BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError)
{
    BuyWithRef(userBankItem, bankRef() + std::to_string(Id), std::move(onComplete), std::move(onError));
}

void UserOfferPiggyBank::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferPiggyBankWindow::Of(std::static_pointer_cast<UserOfferPiggyBank>(shared_from_this()), addLogParams);
}

void UserOfferPiggyBank::OnRemove()
{
    _dropListener.Dispose();
    Icon = nullptr;
}

int UserOfferPiggyBank::PlayerCount() const
{
    const UserItems* items = PlayerItems();
    return items != nullptr && Item != nullptr ? items->GetCount(Item->Id, false, Areas::FARM) : 0;
}

void UserOfferPiggyBank::SyncCount()
{
    Count = PlayerCount();
    ValueChanged();
}

// The state only climbs here; a new cycle lowers it.
void UserOfferPiggyBank::ValueChanged()
{
    // Walks down from the last threshold and stops at the first one reached: with needs 100 and
    // 300, a count of 150 fails 300, passes 100 and gives state 1. A count under both leaves State
    // as it was.
    for (auto threshold = Thresholds.rbegin(); threshold != Thresholds.rend(); ++threshold) {
        if (threshold->Need <= Count) {
            State = threshold->Id;
            break;
        }
    }
    if (OfferIconPiggyBank* icon = Icon.Get()) {
        icon->UpdateAll(this);
        if (State != LastViewState) {
            icon->SetAlarm();
        }
    }
}

void UserOfferPiggyBank::OnDrop(const ItemCount&)
{
    // The drop's content is not examined; the recount tells whether it mattered, which spares the
    // icon a refresh for unrelated drops.
    if (Item != nullptr && PlayerCount() != Count) {
        SyncCount();
    }
}

void UserOfferPiggyBank::Reset()
{
    _minCount = std::numeric_limits<int>::max();
    UserItems* items = PlayerItems();
    if (items != nullptr && Item != nullptr) {
        // The inventory is zeroed along with Count; otherwise the next drop would find the two
        // different and bring the old savings back.
        items->Set(*Item, Areas::FARM, 0);
    }
    Count = 0;
    LastViewCount = 0;
    State = 0;
    // Equal to State again, so the new cycle raises no alarm until a threshold is reached, and
    // Desc returns to the offer's own text.
    LastViewState = 0;
    Tasks.clear();
    SaleKey.reset();
    Sale = 0;
    if (OfferIconPiggyBank* icon = Icon.Get()) {
        icon->UpdateAll(this);
    }
}
