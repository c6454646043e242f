#pragma once
// A player map of either estate (or of the farm) for the estate progress
// components, with a clock the test sets and the commands the map queues.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace test {

// One of the two estates, with the prefix of its command names.
struct EstateKind {
    const char* Name;
    int AreaId;
    int AreaType;
    std::string Prefix;
};

inline std::ostream& operator<<(std::ostream& out, const EstateKind& kind) { return out << kind.Name; }

inline const EstateKind FIRST_ESTATE{"first", 2000, 2, "estate_"};
inline const EstateKind SECOND_ESTATE{"second", 2004, 4, "estate2_"};

class EstateProgressFixture : public MapFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int FARM_AREA = 1;

    EstateProgressFixture()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
    }
    ~EstateProgressFixture() override { GameTime::Reset(); }

    // A map of "me" (or of another owner) on an area of that id and type.
    static std::unique_ptr<UserMap> MakeMap(int areaId, int areaType, const std::string& owner = "me")
    {
        auto area = std::make_shared<Area>();
        area->Id = areaId;
        area->Type = areaType;
        return std::make_unique<UserMap>(owner, std::move(area));
    }
    static std::unique_ptr<UserMap> MakeMap(const EstateKind& kind) { return MakeMap(kind.AreaId, kind.AreaType); }
};

} // namespace test
