/*
 * Keeps a count per item id, fed from two sides: finished drops of the user add to it, and a
 * server update swaps in new totals. Both raise OnUpdate, and the index operators read the same
 * counts.
 */
#include "User/Map/Components/UserMapItemsStatisticComponent.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

void UserMapItemsStatisticComponent::Create()
{
    if (Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    // The callback holds a bare this, so the subscription must end no later than the component
    // does.
    _dropFinished = Game::User->Items->OnDropFinishEvent.Subscribe(
        [this](const ItemCount& dropped) { AddCount(dropped.ItemId, dropped.Count); });
}

void UserMapItemsStatisticComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->Items) {
        return;
    }
    // Cleared first, so an item the server does not list falls back to 0: with 3 of item 5 held
    // and only 2 of item 7 received, item 5 reads 0.
    _itemsStatistic.clear();
    for (const auto& [id, count] : *serverData->Items) {
        _itemsStatistic[id] = count;
    }
    OnUpdate.Invoke();
}

void UserMapItemsStatisticComponent::AddCount(const Item& item, int count) { AddCount(item.Id, count); }

void UserMapItemsStatisticComponent::AddCount(int id, int count)
{
    _itemsStatistic[id] += count;
    OnUpdate.Invoke();
}

int UserMapItemsStatisticComponent::operator[](int id) const
{
    // A lookup that inserts nothing, so asking for an unknown id leaves the counts as they were.
    const auto found = _itemsStatistic.find(id);
    return found != _itemsStatistic.end() ? found->second : 0;
}

int UserMapItemsStatisticComponent::operator[](const Item& item) const { return (*this)[item.Id]; }

int UserMapItemsStatisticComponent::operator[](std::string_view modelId) const
{
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return 0;
    }
    const auto item = Game::Static->Items->Get(modelId);
    return item != nullptr ? (*this)[item->Id] : 0;
}
