#pragma once
// The items the server lets a test account add to itself ("cheat_items").
// Adding items, raising the level and dropping the account do nothing in the
// client: the cheat windows only show the list.

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <vector>

class Item;

class UserCheat {
public:
    virtual ~UserCheat() = default;

    // Each id becomes its catalogue item, none for an unknown id; none leaves the list.
    void Update(const std::vector<int>* ids);

    // Does nothing here; tests record the grant by overriding.
    virtual void AddItems(const Item& item, int count);
    engine::Promise<void> LevelUp();
    void KillUID();

    // None until a list arrives.
    std::optional<std::vector<std::shared_ptr<Item>>> CheatItems;
};
