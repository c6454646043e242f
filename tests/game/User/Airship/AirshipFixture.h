#pragma once
// The signed-in player "u42" with the airship fair's catalogue (a starting
// capacity of 10, a 3600 s flight whose full speed-up costs 6 crystals, an
// advert taking 600 s off, an airship skin (40) adding 15% to coins and 50% to
// experience) and a scripted server; room records and schedule
// lists are applied from their JSON text.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class UserAirship;
class UserAirshipOffer;

namespace test {

class AirshipFixture : public QueryManagerFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int EXP = 3;
    static constexpr int WHEAT = 10;
    static constexpr int EGG = 20;
    static constexpr int TICKET = 30;
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr std::int64_t FLIGHT = 3600;

    AirshipFixture();
    ~AirshipFixture() override;

    static UserAirship& Airship();
    static UserAirshipOffer& Room();
    static int Count(int itemId);

    static void ApplyRoom(const std::string& record);
    static void ApplyTimes(const std::string& list);
    // A room of `size` slots whose slot 1 is the player, the others named "p<slot>", with orders
    // 1 (wheat: 3 points and 5 coins a unit) and 2 (eggs: 4 points, 2 coins and 1 experience).
    static void JoinRoom(int size = 10);

    // The last game command the server received: sent alone, or the one of its batch.
    engine::json::Value SentCommand() const;
    // A command's keys without the common request fields.
    static engine::json::Value OwnKeys(const engine::json::Value& command);

    std::map<int, int> _counts{{WHEAT, 6}, {EGG, 4}, {CRYSTALS, 20}};
    std::shared_ptr<RecordingBankWindows> _windows = std::make_shared<RecordingBankWindows>();
};

} // namespace test
