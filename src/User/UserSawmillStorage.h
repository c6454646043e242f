#pragma once
// The goods the sawmill has set aside for the current player, apart from the
// inventory, until the sawmill window moves them into it or sells them. After
// new sawmill drops it opens that window by itself, once the answer's rewards
// have landed and no other window is on screen.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class UserData;

class UserSawmillStorage : public std::enable_shared_from_this<UserSawmillStorage> {
public:
    using Section = engine::json::OrderedMap<int, int>;

    explicit UserSawmillStorage(UserData& user) : _user(&user) {}
    ~UserSawmillStorage();
    UserSawmillStorage(const UserSawmillStorage&) = delete;
    UserSawmillStorage& operator=(const UserSawmillStorage&) = delete;

    // One entry per item id, in order of first arrival; counts may be 0 or below.
    const std::vector<ItemCount>& StoredItems() const { return _storedItems; }

    // The "sawmillitems" section: sets the counts it names (0 included), appends new items.
    void Update(const Section* items);
    void AddItems(const std::vector<ItemCount>* items);
    // Entries left below 1 are dropped; items not stored are ignored.
    void RemoveItems(const std::vector<ItemCount>* items);
    // Without an event.
    void Clear() { _storedItems.clear(); }

    // New sawmill drops: the window is due once the inventory's flights have landed.
    void OnSawmillNewDrop();
    void OnAllDropFinish();

    // The stored list changed.
    engine::Event<> OnUpdate;

private:
    ItemCount* Find(int itemId);
    void ShowWindowWhenFree();
    void WaitForAllWindowsClosed();
    void StopWaiting();

    UserData* _user;
    std::vector<ItemCount> _storedItems;
    bool _waitingForWindow = false;
    engine::Disposable _dropFinishSubscription;
    engine::Disposable _windowClosedSubscription;
};
