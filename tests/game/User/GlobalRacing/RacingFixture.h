#pragma once
// The signed-in player "u42" of community 7, which runs race "r1" in league 1
// (two tasks a member, a 600 s cooldown skipped for 5 crystals), over a
// catalogue with the racing animal 1 whose sport 3 levels add 5 and 15 % (the
// second taking an hour, forced for 12 crystals) and the hidden animal 2 of one
// sport with two levels, both with clothes 40 to 42 for sport 1, three sports,
// 20 crystals and a race ticket, and a scripted server. Race records are applied from their JSON text.

#include "game/Network/Queries/QueryManagerFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RacingCommunity;
class UserGlobalRacing;

namespace test {

class RacingFixture : public QueryManagerFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int CRYSTALS = 2;
    static constexpr int TICKET = 30;

    RacingFixture();
    ~RacingFixture() override;

    static UserGlobalRacing& Racing();
    static std::shared_ptr<RacingCommunity> Mine();

    // The global "cmmnt" of the player's community.
    static void ApplyCommunity(const std::string& record);
    static void ApplyRaces(const std::string& record);
    static void ApplyTasks(const std::string& record);
    // A race ending in an hour between communities 7 (the player's, members
    // u42, u2 and u3, of whom u2 and u3 joined) and 9, with "extra" merged into
    // community 7's entry.
    static void StartRace(const std::string& extra = {});

    // The game commands the server received, in order; only those of `action` when given.
    std::vector<engine::json::Value> SentCommands(const std::string& action = {}) const;
};

} // namespace test
