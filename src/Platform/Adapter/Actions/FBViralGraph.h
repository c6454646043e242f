#pragma once
// A post to Facebook's activity graph about one object of the game.

#include "Platform/Adapter/Actions/ISocialAction.h"

#include "engine/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>

class FBViralGraph : public ISocialAction {
public:
    FBViralGraph(std::string action, std::string obj, std::int32_t id, std::optional<engine::json::Value> extraParams,
        std::string message);

    // "id=1; action=a; obj=o; userMessage=m".
    std::string ToString() const override;

    // The graph action's name.
    std::string Action;
    // Appended to the object's address.
    std::optional<engine::json::Value> ExtraParams;
    std::int32_t Id = 0;
    std::string Mess;
    // The graph object's type.
    std::string Obj;
};
