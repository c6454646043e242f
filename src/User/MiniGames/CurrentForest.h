#pragma once
// The forest event's room: its players are forest entries, it owns the
// current player's field, and it is the forest game's data source, whose
// moves go to the forest event's controller. The HUD alarm follows due
// rewards, keys to take or make, and the prize.

#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/IForestGameData.h"

class UserForestData;

class CurrentForest : public CurrentMiniGame, public IForestGameData {
public:
    explicit CurrentForest(std::string id = {}, ::GlobalMiniGame* globalMiniGame = nullptr);
    ~CurrentForest() override;

    std::shared_ptr<Item> ScoreItem() const override { return LollipopItem(); }
    bool IsGetStatic() const override { return LollipopItem() != nullptr; }
    void Update(const ServerMiniGameData* data) override;
    void UpdateUsers(const ServerMiniGameData* data) override;
    UserPtr GetUserById(int playerId) override;
    void CheckAlarm() override;

    std::string LockKey() const override;
    bool IsHalloween() const override;
    std::string EventName() const override;
    std::shared_ptr<ForestField> Field() const override { return _field; }
    void SetField(std::shared_ptr<ForestField> field) override { _field = std::move(field); }
    std::string GetGameType() const override { return GameType; }
    engine::Promise<void> TryGenerateMap(std::function<void()> beforeUpdate) override;
    std::shared_ptr<Item> Boost1Item() const override;
    std::shared_ptr<Item> Boost2Item() const override;
    std::shared_ptr<Item> Boost3Item() const override;
    std::vector<std::shared_ptr<Item>> AllBoosts() const override;
    void BoostUse(const std::shared_ptr<Item>& boost, ForestFieldCell& cell, bool needUpdate) override;
    void GetRewardFromCell(
        ForestFieldCell& cell, bool needDelete, bool needUpdate, engine::Vector3 dropPosition) override;
    void OnCellsUpdate(bool wasShift) override;
    // Always lists with the search: `needSearch` is not passed on.
    void OpenNotEnoughWindow(
        const std::vector<ItemCount>& needItems, std::function<void()> onClose, bool needSearch) override;

    // The event's score item.
    std::shared_ptr<Item> LollipopItem() const;
    // The current player's entry; none while the room has not named them.
    std::shared_ptr<UserForestData> CurUserForestData() const;

protected:
    // Opens the mini-game window that lists missing items.
    virtual void OpenMiniGameNotEnoughWindow(const std::vector<ItemCount>& needItems, const std::string& title,
        const std::string& desc, std::function<void()> onClose, bool needSearch);

private:
    std::shared_ptr<ForestField> _field;
};
