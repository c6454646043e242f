#pragma once
// The submarine event's room: its players are submarine entries, element
// upgrades of the current player are announced after each section, and the
// HUD alarm follows due rewards, fuel, the prize and affordable upgrades.

#include "User/MiniGames/CurrentMiniGame.h"

#include <vector>

class UserSubmarineData;

class CurrentSubmarine : public CurrentMiniGame {
public:
    using CurrentMiniGame::CurrentMiniGame;

    std::shared_ptr<Item> ScoreItem() const override;
    bool IsGetStatic() const override { return ScoreItem() != nullptr; }
    void Update(const ServerMiniGameData* data) override;
    void UpdateUsers(const ServerMiniGameData* data) override;
    void AfterUpdate() override;
    UserPtr GetUserById(int playerId) override;
    void CheckAlarm() override;

    std::shared_ptr<UserSubmarineData> CurUserSubmarineData() const;
    // Announces an upgrade the player just made on the client.
    void AfterManualUpgrade();
    void SetWasUpgradeChanged() { _wasUpgradeChanged = true; }
    // The first three places with a score, by place.
    std::vector<std::shared_ptr<UserSubmarineData>> GetUsersByPlace() const;

protected:
    // Whether the HUD badge should show; the event's state is read by the caller.
    virtual bool ComputeAlarm(const UserSubmarineData& me, int status) const;

private:
    bool _wasUpgradeChanged = false;
};
