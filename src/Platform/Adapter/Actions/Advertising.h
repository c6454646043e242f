#pragma once
// A mid-roll advert of the network: asks whether one is ready, or shows it.

#include "Platform/Adapter/Actions/ISocialAction.h"

#include "engine/json/Value.h"

#include <string>
#include <string_view>

class Advertising : public ISocialAction {
public:
    static constexpr std::string_view PREPARE = "prepareMidroll";
    static constexpr std::string_view SHOW = "showMidroll";

    Advertising(std::string state, engine::json::Value otherParams);

    // PREPARE or SHOW.
    std::string State;
    // "ref", "lvl" and "loc" of the advert partner; no page receives it.
    engine::json::Value OtherParams;
};
