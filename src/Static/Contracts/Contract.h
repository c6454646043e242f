#pragma once
// One production job of a building: the items it takes in, how long it runs,
// what it yields and the price of finishing it at once. Farm contracts come
// from the catalogue, dynamic ones from the server for one player, story ones
// with a story location. The kinds read their own keys into these members.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItem.h"

#include <limits>
#include <utility>
#include <optional>
#include <string>
#include <vector>

class Item;
class UserMapObject;

class Contract : public StaticCollectionItem {
public:
    virtual ~Contract() = default;

    // Seconds the contract runs in the building of `userMapObject`; the kinds
    // that know their building shorten it by the player's bonuses.
    virtual int GetTime(bool checkBuff, const UserMapObject* userMapObject) const;
    virtual bool IsNew() const { return false; }
    // The result (with the academy's harvest count when `withBonus`), then the
    // experience when there is any. What a collect adds and shows carries the bonus.
    virtual std::vector<ItemCount> GetFullDrop(bool withBonus) const;
    virtual std::optional<ItemCount> Result() const { return _result; }
    // The result is the item.
    bool Yields(const Item& item) const;
    void SetResult(std::optional<ItemCount> value) { _result = std::move(value); }
    // What the views show as the result.
    virtual std::optional<ItemCount> ShowResult() const { return _showResult; }
    void SetShowResult(std::optional<ItemCount> value) { _showResult = std::move(value); }
    // The player's academy harvest count for the item in place of the count
    // when the academy gives one; otherwise the count as it is.
    static ItemCount GetItemCountWithAcademyBonus(const ItemCount& itemCount);
    std::optional<ItemCount> ResultWithAcademy() const;
    std::optional<ItemCount> ShowResultWithAcademy() const;
    // Given when the contract starts.
    std::optional<ItemCount> StartResult() const { return _startResult; }
    // The start result is the item.
    bool YieldsOnStart(const Item& item) const;
    void SetStartResult(std::optional<ItemCount> value) { _startResult = std::move(value); }
    // The result item's name; empty without a result or its item.
    virtual std::string Name() const;
    // With `withBonus`, the academy's experience count for the contract where it gives one.
    virtual int GetExp(bool /*withBonus*/) const { return 0; }

    // The slot of a contract that gives its drop on start is free, not ready, once its time is over.
    bool DropOnStart() const { return _startResult.has_value(); }
    // False without a current player.
    bool IsAvailableByLevel() const;
    // The result item may ask for a story island to be completed first.
    bool IsAvailableByIsland() const;
    virtual bool IsAvailable() const { return IsAvailableByLevel() && IsAvailableByIsland(); }
    // The icon of "icon2", else of "icon", else the shown result item's; empty without any.
    std::string GetIconPath() const;

    int MinPlayerLevel = 0;
    int MaxPlayerLevel = std::numeric_limits<int>::max();
    int Time = 0;
    // Carried for the server; the client does not use it.
    bool NeedServerAnswer = false;
    std::string HintNoItems;
    std::optional<ItemCount> SpeedUpPrice;
    std::vector<ItemCount> InItems;
    std::string IconName;
    std::string Icon2Name;
    bool IsTutor = false;
    bool SidePanel = false;
    int Sort = 0;

protected:
    std::optional<ItemCount> _result;
    std::optional<ItemCount> _showResult;
    std::optional<ItemCount> _startResult;
};
