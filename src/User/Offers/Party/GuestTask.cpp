/*
 * Maps a guest task from the server's record, binds it to its guest and decides whether it can be
 * completed. Whether the task has clothes splits most decisions: a clothes task is checked against
 * its whole price and handled in the dressing window, while any other depends on the first price
 * entry's item and is handed to the party. Init has to run before Party, the icon of a clothes
 * task or the ingredient checks can use the guest.
 */
#include "User/Offers/Party/GuestTask.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>

template <>
struct engine::json::Mapping<GuestTask> {
    using T = GuestTask;
    static constexpr auto Fields = std::make_tuple(
        Field("clothes", &T::TaskClothes),
        Field("in_items", &T::Price),
        Field("stars", &T::Stars),
        Field("end", &T::IsCompleted),
        Field("type", &T::Type));
};

// The codec has to be instantiated after the mapping above, which is visible only in this file.
template struct engine::json::RecordCodec<GuestTask>;

namespace {

const std::string CLOTHES_ICON_PREFIX = "img/Party/clothes/";

// With no map open the farm stands in.
int ShownArea()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : Areas::FARM;
}

} // namespace

void GuestTask::Init(const ::PartyGuest* partyGuest)
{
    PartyGuest = partyGuest;
    if (partyGuest != nullptr) {
        const auto& tasks = partyGuest->SubTasks;
        // The task is found by address, so it must already be in its guest's SubTasks when Init
        // runs; otherwise its Id becomes 0, the same as the first task's.
        const auto self = std::find_if(tasks.begin(), tasks.end(), [this](const auto& task) { return task.get() == this; });
        Id = self != tasks.end() ? static_cast<int>(self - tasks.begin()) : 0;
    }
    CompletePromise = engine::Promise<void>();
}

UserStoryOfferParty* GuestTask::Party() const { return PartyGuest != nullptr ? PartyGuest->Party : nullptr; }

std::pair<std::string, std::string> GuestTask::ClothesData() const
{
    if (TaskClothes.empty()) {
        return {};
    }
    const auto& first = *TaskClothes.begin();
    return {first.first, first.second};
}

std::shared_ptr<Item> GuestTask::TaskItem() const { return Price.empty() ? nullptr : Price.front().GetItem(); }

std::string GuestTask::TaskIcon() const
{
    if (IsClothesTask()) {
        const auto [category, item] = ClothesData();
        const std::string model = PartyGuest != nullptr ? PartyGuest->ModelId : std::string();
        // Model "m1" with the pair "hat" and "7" gives "img/Party/clothes/m1_hat_7".
        return CLOTHES_ICON_PREFIX + model + "_" + category + "_" + item;
    }
    const auto item = TaskItem();
    return item != nullptr ? item->Icon() : std::string();
}

bool GuestTask::CanComplete() const
{
    if (IsClothesTask()) {
        // Each price entry must be held in full; an empty price passes.
        return std::all_of(Price.begin(), Price.end(), [](const ItemCount& entry) { return entry.EnoughInUser(); });
    }
    const auto item = TaskItem();
    return item != nullptr && item->UserAmount(Areas::FARM, false) >= 1;
}

// Looks up the shop entry that sells the task's item in the party's tab and applies the given test
// to each of its prices. A missing item, party, tab or entry gives false.
template <class Enough>
bool GuestTask::IngredientsHeld(Enough enough) const
{
    const auto item = TaskItem();
    const UserStoryOfferParty* party = Party();
    if (item == nullptr || party == nullptr || Game::Static == nullptr || Game::Static->ShopBookmarks == nullptr) {
        return false;
    }
    const auto bookmark = Game::Static->ShopBookmarks->Get(party->ShopBookmark);
    if (bookmark == nullptr) {
        return false;
    }
    for (const auto& entry : bookmark->GetItems()) {
        // Entries of other kinds give null here and are skipped.
        const auto* sold = dynamic_cast<const ShopItemItem*>(entry.get());
        if (sold == nullptr || sold->ItemId() != item->Id) {
            continue;
        }
        const auto& prices = sold->Prices;
        // The first entry selling the item decides, even if a later one sells it too. An entry
        // without prices counts as held.
        return !prices || std::all_of(prices->begin(), prices->end(), enough);
    }
    return false;
}

bool GuestTask::EnoughIngredients() const
{
    return IngredientsHeld([](const ItemCount& price) { return price.EnoughInUser(); });
}

bool GuestTask::EnoughIngredientsWithDrop() const
{
    return IngredientsHeld([](const ItemCount& price) {
        const auto item = price.GetItem();
        return item != nullptr && item->UserAmountFromAreaAndMain(ShownArea(), true) >= price.Count;
    });
}

void GuestTask::TryComplete()
{
    if (IsCompleted) {
        return;
    }
    if (IsClothesTask()) {
        PartyDressWindow::Of(weak_from_this().lock());
        return;
    }
    UserStoryOfferParty* party = Party();
    // The lock gives null unless a shared_ptr owns the task, and then nothing is completed.
    if (auto self = weak_from_this().lock(); self != nullptr && party != nullptr && CanComplete()) {
        party->CompleteTask(self);
    }
}

void GuestTask::SetCompleted()
{
    // Set before the promise resolves, so whoever waits on it finds the task completed. The
    // pending check lets a repeated call pass without resolving twice.
    IsCompleted = true;
    if (CompletePromise.IsPending()) {
        CompletePromise.Resolve();
    }
}
