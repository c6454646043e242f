#pragma once
// A farm map with production buildings on a fixed game clock, and contracts
// made to measure: the building and slot tests set each slot as the server would.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Items.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserItems.h"

#include <cstdint>
#include <memory>
#include <string>

namespace test {

class ProductionFixture : public MapFixture {
protected:
    static constexpr std::int64_t NOW = 1'716'300'000;
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int EGG = 4;

    ProductionFixture()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
    }
    ~ProductionFixture() override { GameTime::Reset(); }

    // A contract of `time` seconds that yields two eggs and costs 10 crystals to finish.
    static std::shared_ptr<Contract> MakeContract(int id, int time, std::optional<ItemCount> result = ItemCount(EGG, 2))
    {
        auto contract = std::make_shared<Contract>();
        contract->Id = id;
        contract->Time = time;
        contract->SpeedUpPrice = ItemCount(CRYSTALS, 10);
        contract->SetResult(std::move(result));
        return contract;
    }

    // A building placed from a server record with `objectData` as its object record.
    std::shared_ptr<UserMapObjectProduction> Building(int id, int entityId, const std::string& objectData = "{}")
    {
        ServerUserMap record = MapRecord(R"({"map":[[)" + std::to_string(id) + "," + std::to_string(entityId)
            + R"(]],"objects":{")" + std::to_string(id) + R"(":)" + objectData + "}}");
        Farm().Update(&record);
        Updated.clear();
        return std::dynamic_pointer_cast<UserMapObjectProduction>(Farm()[id]);
    }

    static void Give(int itemId, int count) { Items().AddItems(*Game::Static->Items->Get(itemId), count, 1); }
    static int Held(int itemId) { return Items().GetCount(itemId, false, 1); }
};

} // namespace test
