#pragma once
// A player of the submarine room: the levels of the submarine's elements, the
// next map, the free fuel timer and the fuel contracts.

#include "User/MiniGames/IUserSubmarineData.h"
#include "User/MiniGames/UserMiniGameData.h"

#include <cstdint>
#include <map>
#include <string>

class SubmarineElement;
class SubmarineStatic;
struct ServerMiniGameSubmarinePlayer;

class UserSubmarineData : public UserMiniGameData, public IUserSubmarineData {
public:
    using UserMiniGameData::UserMiniGameData;

    int NextMapId = 0;
    // When the next free fuel is due.
    std::int64_t FreeFuelTime = 0;
    int FreeFuelCount = 0;

    std::shared_ptr<SubmarineElementLevel> GetUpgradePeriscope() const override;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeBody() const override;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeScrew() const override;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeCatapult() const override;

    // Absent keys keep their values.
    void UpdateSubmarineData(const ServerMiniGameSubmarinePlayer* data);

    // 0 for an element the server has not named.
    int GetUpgradeLevelByElementId(int id) const;
    void SetUpgradeLevelByElementId(int id, int level) { _upgrades[id] = level; }
    // The element's level object at the stored level (1 when not named).
    std::shared_ptr<SubmarineElementLevel> GetUpgradeElementLevel(int id) const;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeElementLevelByModelId(const std::string& modelId) const;
    // Raises the element by one level; false at its highest level.
    bool UpgradeLevel(int id);

    std::shared_ptr<UserMiniGameBarigaSlot> AddSlot(int id);
    std::int64_t FreeFuelTimeLeft() const;
    bool CanGetFreeFuel() const { return false; }
    // Some fuel contract can start.
    bool CanGenerateFuel() const;
    bool NeedFuelAlarm() const { return CanGenerateFuel(); }

private:
    // The static record of the room's game type; none without a room or catalogue.
    std::shared_ptr<SubmarineStatic> GetStatic() const;
    // None while the static record does not name the element.
    std::shared_ptr<SubmarineElement> GetElement(int id) const;

    std::map<int, int> _upgrades;
};
