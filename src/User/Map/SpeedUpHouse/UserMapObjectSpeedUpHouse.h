#pragma once
// A speed-up house of the home farm (pump, thresher, wagon). It keeps the
// server's record of its charge ("suh"); the house's own behaviour builds on it.

#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "User/Map/UserMapObject.h"

#include <optional>

class UserMapObjectSpeedUpHouse : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    virtual void UpdateSpeedUpData(const ServerSpeedUpEntityData& data) { SpeedUpData = data; }

    std::optional<ServerSpeedUpEntityData> SpeedUpData;
};
