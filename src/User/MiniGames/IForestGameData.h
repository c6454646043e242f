#pragma once
// The data of a forest board game (the forest event's room, the party forest):
// what the forest game's view, controller and windows read and the moves they
// send to the server through it.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ForestField;
class ForestFieldCell;
class Item;

class IForestGameData {
public:
    virtual ~IForestGameData() = default;

    // The input lock key under which the game locks input while a boost or a troll's reward plays out.
    virtual std::string LockKey() const = 0;
    virtual bool IsHalloween() const = 0;
    // The running forest game's type, the prefix of its sound names.
    virtual std::string EventName() const = 0;
    virtual std::shared_ptr<ForestField> Field() const = 0;
    virtual void SetField(std::shared_ptr<ForestField> field) = 0;
    // The game type of the game's room.
    virtual std::string GetGameType() const = 0;
    // Asks the server for more columns when the field needs them; `beforeUpdate`
    // runs before the answer is applied, and not at all when nothing is asked.
    virtual engine::Promise<void> TryGenerateMap(std::function<void()> beforeUpdate) = 0;
    virtual std::shared_ptr<Item> Boost1Item() const = 0;
    virtual std::shared_ptr<Item> Boost2Item() const = 0;
    virtual std::shared_ptr<Item> Boost3Item() const = 0;
    // The boost items in order: first, second, third boost.
    virtual std::vector<std::shared_ptr<Item>> AllBoosts() const = 0;
    // Sends the use of one boost on the cell and takes the boost from the player.
    virtual void BoostUse(const std::shared_ptr<Item>& boost, ForestFieldCell& cell, bool needUpdate) = 0;
    // Settles the cell's reward with the server (gives it up with `needDelete`) and clears it.
    virtual void GetRewardFromCell(
        ForestFieldCell& cell, bool needDelete, bool needUpdate, engine::Vector3 dropPosition) = 0;
    virtual void OnCellsUpdate(bool wasShift) = 0;
    virtual void OpenNotEnoughWindow(
        const std::vector<ItemCount>& needItems, std::function<void()> onClose, bool needSearch) = 0;
};
