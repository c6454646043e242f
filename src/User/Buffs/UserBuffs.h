#pragma once
// The player's buffs. The farm features are not built yet, so the player holds
// no buff items to check.

#include "engine/core/Log.h"
#include "engine/core/Promise.h"

class MapObject;

class UserBuffs {
public:
    virtual ~UserBuffs() = default;

    // A fruit tree or bush started a contract; no buff follows that yet.
    virtual void OnFruitBushTreeUpdate(const MapObject&) {}

    virtual engine::Promise<void> CheckBuffItems()
    {
        engine::Log::Write(engine::LogLevel::Debug, "checkBuffItems");
        return engine::Promise<void>::Resolved();
    }
};
