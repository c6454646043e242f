#pragma once
// How many of each item the player has collected on this map, for the quest
// tasks that ask for collected items. Local drops add to the counts; the
// server's "it_cnt" replaces them.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"

#include <map>
#include <string_view>

class Item;

class UserMapItemsStatisticComponent : public UserMapAbstractComponent {
public:
    ~UserMapItemsStatisticComponent() override { _dropFinished.Dispose(); }

    // After every change of the counts.
    engine::Event<> OnUpdate;

    void Create() override;
    void Destroy() override { _dropFinished.Dispose(); }
    void Update(const ServerUserMap* serverData) override;

    void AddCount(const Item& item, int count);
    void AddCount(int id, int count);

    // 0 for an item not collected here, or unknown to the catalogue.
    int operator[](int id) const;
    int operator[](const Item& item) const;
    int operator[](std::string_view modelId) const;

private:
    std::map<int, int> _itemsStatistic;
    engine::Disposable _dropFinished;
};
