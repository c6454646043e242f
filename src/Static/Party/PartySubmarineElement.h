#pragma once
// One upgradable part of the party submarine with its party levels, held in
// ascending order of level number.

#include "Static/MiniGames/SubmarineElement.h"

#include <memory>
#include <string>
#include <string_view>

struct PartySubmarineElementModel;

class PartySubmarineElement : public SubmarineElement {
public:
    static constexpr std::string_view ENGINE_ROOM = "EngineRoom";
    static constexpr std::string_view MANIPULATOR = "Manipulator";
    static constexpr std::string_view STARTER = "Starter";

    // An element without "levels" has no levels.
    static std::shared_ptr<PartySubmarineElement> Create(const PartySubmarineElementModel& model);

    // The localisation key of the element's upgrade text: "Hull_desc",
    // "Periscope_desc", "Screw_desc", "Start_desc", or "_desc" for another model id.
    std::string GetUpgradeDescription() const;
};
