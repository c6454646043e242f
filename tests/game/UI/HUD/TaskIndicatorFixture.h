/*
 * The constructor fixes the clock, loads a small item catalogue and fills in the settings, orders,
 * race and community before it initialises the HUD, so the HUD starts with all of them in place.
 * Tests then move the state with OrderAt and RaceTaskAt, which feed server-shaped records into the
 * model and let its notifications reach the indicator, and read the result through the accessors.
 * Both helpers change the player's existing objects, so repeated calls act as successive updates.
 */
#pragma once
// A HUD built from its template, with a player
// who has the estate helicopter, an order board whose active order the test
// sets, a race whose task the test scripts, and the telegram in the catalogue.

#include "game/UI/HUD/HudFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "UI/HUD/HudTaskIndicatorView.h"
#include "User/Communities/UserCommunities.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/GameChecks.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

// Race is null until RaceTaskAt first runs, so a test that never calls it has a player without a
// race.
class ScriptedRacing : public UserGlobalRacing {
public:
    std::shared_ptr<RacingCommunity> MyRacingCommunity() const override { return Race; }
    std::shared_ptr<RacingCommunity> Race;
};

class InCommunity : public UserCommunities {
public:
    std::shared_ptr<UserCommunity> Community() const override { return std::make_shared<UserCommunity>("5"); }
};

class TaskIndicatorFixture : public HudFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int TELEGRAM = 40;

    TaskIndicatorFixture()
    {
        // The device clock always answers the same second, so deadlines counted from NOW do not
        // come nearer by themselves.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        // Item 40 has to match TELEGRAM, and item 20 is the one that OrderAt's order asks for.
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Egg"},
                "40": {"id": 40, "#id": "estate_telegram"}}})"}});
        // Created only when absent, so values already set on an existing object are kept; the same
        // goes for the user settings below.
        if (Game::Static->Settings == nullptr) {
            Game::Static->Settings = std::make_shared<Settings>();
        }
        Game::Static->Settings->LEVEL_NEED_ESTATE = 1;
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        Game::User->Settings->SetInt("est_ht", 1);
        Game::User->EstateOrders = std::make_shared<UserEstateOrders>();
        Game::User->GlobalRacing = Racing;
        Game::User->Communities = std::make_shared<InCommunity>();
        Game::Checks = std::make_shared<GameChecks>();
        MakeFlightViews();
        Hud->HudInit();
        Frame();
    }

    ~TaskIndicatorFixture() override
    {
        Game::Checks.reset();
    }

    HudTaskIndicator& Indicator() const { return *Hud->TaskIndicator(); }
    HudCenterTaskNotify& Notice() const { return *Hud->CenterTaskNotify(); }
    // The three accessors below rely on the order of the indicator's views. at() throws when a
    // view is missing instead of reading past the end.
    HudTaskIndicatorView* View(std::size_t index) const { return Indicator().views.at(index).Get(); }
    HudTaskIndicatorView* Helicopter() const { return View(0); }
    HudTaskIndicatorView* RaceView() const { return View(1); }
    HudTaskIndicatorView* Telegram() const { return View(2); }
    std::string Count() const { return Label(Indicator().countText); }
    bool Shown() const { return Indicator().GetGameObject().ActiveSelf(); }

    // The order in the helicopter at `progress` of 10, named on two lines, for 30 score.
    static void OrderAt(int progress)
    {
        // The progress is spliced into raw JSON text. The end time is written out as NOW + 3600,
        // so it has to change together with NOW. The \n in the title stays two characters here,
        // and the JSON parser turns it into the line break.
        const std::string section = R"({"active_slot": 1, "order_type": 21, "order_cnt": 10, "order_score": 30,
            "order_prg": )" + std::to_string(progress)
            + R"(, "order_etm": 1700003600, "order_data": {"type": "use_item", "item": [20], "title": "Fresh\nEggs"}})";
        auto record = engine::json::FromText<ServerEstateOrders>(section);
        ASSERT_TRUE(record.has_value()) << section;
        // The board tells the active order's watchers itself.
        Game::User->EstateOrders->Update(&*record);
    }

    // The player's race task at `progress` of 5, in `state`; announced as the race model does.
    void RaceTaskAt(int progress, int state = ActiveRacingTask::STATE_NORMAL)
    {
        // Only the first call builds the race and enters the player in it; later calls keep both.
        if (Racing->Race == nullptr) {
            const std::string me = Game::User->Uid();
            Racing->Race = std::make_shared<RacingCommunity>("5");
            Racing->Race->EndTime = NOW + 3600;
            Racing->Race->ActiveParticipants = {me};
            Racing->Race->Users[me] = std::make_shared<RacingParticipant>(me, Racing->Race);
        }
        auto participant = Racing->Race->GetUser(Game::User->Uid());
        // The same task is reused, so a second call reads as progress on task 77 and not as a new
        // task.
        if (participant->Tasks.empty()) {
            participant->Tasks.push_back(std::make_shared<ActiveRacingTask>(77, Racing->Race, participant->Uid, 25));
        }
        ServerRaceTask record;
        record.AvailableTime = static_cast<int>(NOW + 600);
        record.Count = 5;
        record.Award = 100;
        record.Progress = progress;
        participant->Tasks.front()->Update(&record);
        // Set after the record is applied, so the requested state stands whatever the update did,
        // and announced last, so listeners see the finished task.
        participant->Tasks.front()->SetState(state);
        Racing->RacingUpdateEvent.Invoke(*Racing->Race);
    }

    void Tap() const { Indicator().OnClick(); }

    // Initialised before the constructor's body runs, which is why the body can already hand it to
    // Game::User.
    std::shared_ptr<ScriptedRacing> Racing = std::make_shared<ScriptedRacing>();
};

} // namespace test
