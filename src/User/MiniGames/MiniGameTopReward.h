#pragma once
// A band of places in a mini-game room and what its players get after the
// counting: items, an entity and the contents of its box.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <string>
#include <vector>

class CurrentMiniGame;
class Entity;
struct ServerMiniGameReward;

class MiniGameTopReward {
public:
    MiniGameTopReward(CurrentMiniGame* parent, int id) : Parent(parent), Id(id) {}

    CurrentMiniGame* const Parent;
    const int Id;
    // The band's first place.
    int Place = 0;
    std::vector<ItemCount> Items;
    std::shared_ptr<::Entity> Entity;
    std::vector<ItemCount> BoxItems;
    std::shared_ptr<::Entity> BoxEntity;

    // `isBox` writes the box's part; absent keys keep their values.
    void Update(const ServerMiniGameReward* data, bool isBox);
    std::string Title() const;
};
