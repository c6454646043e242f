#pragma once
// A pre-roll advert of the network, shown before the game.

#include "Platform/Adapter/Actions/ISocialAction.h"

#include "engine/json/Value.h"

#include <utility>

class AdvertisingPreroll : public ISocialAction {
public:
    explicit AdvertisingPreroll(engine::json::Value otherParams) : OtherParams(std::move(otherParams)) {}

    engine::json::Value OtherParams;
};
