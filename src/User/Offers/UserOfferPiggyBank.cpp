#include "User/Offers/UserOfferPiggyBank.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPiggyBank.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

} // namespace

UserOfferPiggyBank::UserOfferPiggyBank(int id)
    : UserOfferDynamicContent(id)
{
    if (UserItems* items = PlayerItems()) {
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

void UserOfferPiggyBank::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    const auto record = engine::json::FromJson<ServerOfferPiggyBank>(data);
    if (record.Thresholds) {
        bool reset = false;
        const int entries = static_cast<int>(record.Thresholds->size());
        for (int id = 1; id <= std::min(MAX_THRESHOLDS, entries); ++id) {
            const auto entry = record.Thresholds->find(id);
            if (entry == record.Thresholds->end() || !entry->second) {
                continue;
            }
            const int need = *entry->second;
            auto known = std::find_if(
                Thresholds.begin(), Thresholds.end(), [id](const UserOfferPiggyBankThreshold& t) { return t.Id == id; });
            if (known != Thresholds.end()) {
                // Thresholds sent again start a new cycle, once per record.
                if (!reset) {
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
    if (record.Item) {
        ItemId = record.Item;
        SyncCount();
    }
}

void UserOfferPiggyBank::OnRemove()
{
    _dropListener.Dispose();
    Icon = nullptr;
}

int UserOfferPiggyBank::PlayerCount() const
{
    const UserItems* items = PlayerItems();
    return items != nullptr && ItemId ? items->GetCount(*ItemId, false, Areas::FARM) : 0;
}

void UserOfferPiggyBank::SyncCount()
{
    Count = PlayerCount();
    ValueChanged();
}

// The state only climbs here; a new cycle lowers it.
void UserOfferPiggyBank::ValueChanged()
{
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
    if (ItemId && PlayerCount() != Count) {
        SyncCount();
    }
}

void UserOfferPiggyBank::Reset()
{
    _minCount = std::numeric_limits<int>::max();
    UserItems* items = PlayerItems();
    const auto item = ItemId ? ItemCount(*ItemId, 0).GetItem() : nullptr;
    if (items != nullptr && item != nullptr) {
        items->Set(*item, Areas::FARM, 0);
    }
    Count = 0;
    State = 0;
    LastViewState = 0;
    if (OfferIconPiggyBank* icon = Icon.Get()) {
        icon->UpdateAll(this);
    }
}
