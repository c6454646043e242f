#pragma once
// The forest event's static record for one game type. For now it only takes
// the settings file and keeps nothing from it; the forest static records
// build its items.

#include "Static/MiniGames/IMiniGameStatic.h"

#include <nlohmann/json_fwd.hpp>

class ForestStatic : public IMiniGameStatic {
public:
    virtual void ParseSettings(const nlohmann::ordered_json& data);
};
