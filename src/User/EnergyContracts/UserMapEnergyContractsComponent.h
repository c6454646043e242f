#pragma once
// The energy contracts of a story island or the party map: when each running
// slot ends, and the change event its readers listen to. Which contracts can
// start depends on the contracts catalogue, which its subclass knows.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <map>

class UserMapEnergyContractsComponent : public UserMapAbstractComponent {
public:
    // Raised on any change of the map's contracts.
    engine::Event<> OnUpdate;
    // Slot number -> game time (Unix seconds) at which its contract ends.
    std::map<int, std::int64_t> SlotTimes;

    // Some slot's time is over.
    virtual bool IsAnyContractDone() const;
    virtual bool IsAnyContractCanStart() const { return false; }
};
