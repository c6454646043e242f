#pragma once
// The airship fair on a window stack: a room "room1" of the signed-in player
// (slot 1) and the players given, with two egg orders (3 and 5 points a unit)
// and a capacity of 10, ending an hour after a fixed clock.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "UI/Screens/Airship/AirshipRewardWindow.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "User/AllUsers.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

class AirshipWindowFixture : public RewardWindowFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr std::int64_t FAIR_END = NOW + 3600;

    AirshipWindowFixture()
    {
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Airship = std::make_shared<UserAirship>(*Game::User);
        Game::User->Settings = std::make_shared<UserSettings>();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::UpdateFromServer(NOW);
    }
    ~AirshipWindowFixture() override
    {
        DropRewardWindow();
        Windows->CloseAllScreens();
        Frames(30);
        GameTime::SetDeviceClock(nullptr);
        // The room's players hold users that hold the fair: break the ring.
        Game::User->Airship.reset();
        Game::AllUsers.reset();
    }

    // `places` gives each slot's rank, the player's own slot first; scores follow the ranks.
    static void Room(const std::vector<int>& places, bool gotPrize = false, std::int64_t end = FAIR_END)
    {
        std::string users;
        for (std::size_t slot = 0; slot < places.size(); ++slot) {
            const std::string uid = slot == 0 ? Game::User->Uid() : "p" + std::to_string(slot + 1);
            users += (slot == 0 ? "" : ", ") + ("\"" + std::to_string(slot + 1) + "\": {\"info\": {\"uid\": \"" + uid
                + "\", \"fn\": \"Player " + std::to_string(slot + 1) + "\"}, \"rank\": " + std::to_string(places[slot])
                + ", \"scr\": " + std::to_string(100 - places[slot]) + (slot == 0 && gotPrize ? ", \"r\": 1" : "")
                + ", \"pb_s\": 4, \"pb_s_max\": 20, \"pb_rwrd\": {\"id\": 1, \"cnt\": 50}}");
        }
        const std::string record = R"({"id": "room1", "c": 10, "nc": 15, "np": {"id": 2, "cnt": 5}, "tm": )" + std::to_string(end)
            + R"(, "data": {"plrs": )" + std::to_string(places.size()) + R"(, "users": {)" + users + R"(}}, "orders": {
                "1": {"o": 4, "s": 5, "rits": [{"id": 1, "cnt": 2}]},
                "2": {"o": 4, "s": 3, "rits": [{"id": 3, "cnt": 1}]}}})";
        const auto room = engine::json::FromText<ServerUserAirshipOffer>(record);
        ASSERT_TRUE(room.has_value()) << record;
        Game::User->Airship->Update(&*room, nullptr);
    }
    static UserAirshipOffer& Offer() { return *Game::User->Airship->Offer; }
    static void TutorialSeen(bool seen) { Game::User->Settings->SetWasAirshipTutor(seen); }

    // Gone without its prize flow, which would ask the server.
    void DropRewardWindow()
    {
        for (AirshipRewardWindow* window : Windows->GetGameObject().GetComponentsInChildren<AirshipRewardWindow>(true)) {
            engine::Object::Destroy(&window->GetGameObject());
        }
        Frame();
    }

    AirshipWindow* Open()
    {
        AirshipWindow* opened = nullptr;
        AirshipWindow::Of(*Windows, nullptr).Then([&opened](AirshipWindow* window) { opened = window; });
        Frames(3);
        return opened;
    }
};

} // namespace test
