// The story island controller against the development server: the sample
// island loads with its progress, a failing step stops the load, a second load
// finds the story started, and the finished story ends with its drop.

#include "integration/DevServerSessionFixture.h"

#include "game/Localization/FakeLocalizationServices.h"

#include "Events/EventController.h"
#include "Localization/GameLocalization.h"
#include "Map/Story/StoryController.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Entities/EntityStory.h"
#include "Static/StaticData.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives one StoryController through loading and finishing island 101 on a development server,
// with the client's global Game services set up for each test and released after it. The
// constructor registers a player, loads the catalogue and only then builds the maps, items and
// stories that belong to that player. Server records reach Game::User through a subscription, so
// the tests read the client's state and not raw answers. Load and Fault start asynchronous work
// and pump RunUntil until it settles.
constexpr int SAMPLE_ISLAND = 101;
constexpr int SAMPLE_CHEST = 502;
constexpr int SAMPLE_COINS_ID = 1;
// What the sample player starts with.

class DevServerIslandLoadTest : public DevServerSessionFixture {
protected:
    using Json = engine::json::Value;

    DevServerIslandLoadTest() : DevServerSessionFixture("island-load")
    {
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // The callback looks up Game::User when a record arrives, not when it subscribes, so the
        // subscription can be made before Register runs.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe(
            [](const ServerUser& record) { Game::User->Update(record); });
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        // The loaded areas are static state of StoryController, shared by the tests of one
        // process, so they are cleared at both ends of a test.
        StoryController::ClearLoadedAreas();
        Register();
        for (const auto& part : RequestCatalogue()) {
            EXPECT_TRUE(Game::Static->LoadWithCrc(*part).IsResolved());
        }
        // The uid comes from the registration, so the maps, items and stories cannot be built any
        // earlier.
        const std::string uid = *Game::User->RegisterData->Uid;
        Game::User->Maps = std::make_shared<UserMaps>(uid, true);
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
    }

    ~DevServerIslandLoadTest() override
    {
        // The subscription goes first, so no record is applied to the user while the services
        // below are released.
        _applied.Dispose();
        StoryController::ClearLoadedAreas();
        Game::Localization.reset();
        Game::ServerDataUpdater.reset();
        Game::Static.reset();
    }

    static UserStory& Island() { return Game::User->UserStories->GetLocationById(SAMPLE_ISLAND); }
    // The story's id is also the key of its map: 101 finds both.
    static UserMap& IslandMap() { return *(*Game::User->Maps)[SAMPLE_ISLAND]; }

    // Settles the load; true when it resolved.
    bool Load(std::vector<float>* progress = nullptr)
    {
        StoryController::Progress report;
        if (progress != nullptr) {
            report = [progress](float p) { progress->push_back(p); };
        }
        // Empty while the load is pending. A load that never settles fails the expectation and
        // counts as false, as a rejected one does.
        std::optional<bool> resolved;
        _controller.LoadLocationData(Island(), report)
            .Done([&resolved] { resolved = true; }, [&resolved](const std::exception_ptr&) { resolved = false; });
        EXPECT_TRUE(RunUntil([&] { return resolved.has_value(); }));
        return resolved.value_or(false);
    }

    // Returns void because ASSERT_ macros return from the function they stand in; Load, which has
    // a value to return, uses EXPECT_ instead.
    void Fault(const Json& faults)
    {
        std::optional<engine::HttpResponse> reply;
        std::string body = faults.dump();
        _http.Post(_server.BaseUrl() + "devserver/fault", {body.begin(), body.end()}, "application/json", 5)
            .Then([&](const engine::HttpResponse& response) { reply = response; });
        ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
        ASSERT_TRUE(reply->IsOk()) << reply->Text();
    }

    StoryController _controller;

private:
    FakeLocalizationServices _texts;
    engine::Disposable _applied;
};

TEST_F(DevServerIslandLoadTest, TheSampleIslandLoadsWithItsProgressAndASecondLoadFindsItStarted)
{
    std::vector<float> progress;
    ASSERT_TRUE(Load(&progress));

    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(Island().StoryProgress.Status, "active");
    EXPECT_EQ(Game::Localization->Localize("area_title_101"), "Sunny Isle");
    EXPECT_EQ(Game::Localization->Localize("story_entity_chest_locked"), "Locked chest");
    EXPECT_EQ(IslandMap().MapObjects().size(), 6u);
    ASSERT_NE(IslandMap()[4], nullptr);
    EXPECT_EQ(IslandMap()[4]->Entity->Id, SAMPLE_CHEST);
    for (const auto& [id, object] : IslandMap().MapObjects()) {
        const auto* entity = dynamic_cast<const EntityStory*>(object->Entity.get());
        ASSERT_NE(entity, nullptr) << "object " << id << " is of the island's own catalogue";
        // rfind with position 0 matches only at the start, so a result of 0 means the name still
        // begins with '@'.
        EXPECT_NE(entity->Name().rfind('@', 0), 0u) << entity->ModelId << " has its English name";
        EXPECT_GT(entity->SizeX() * entity->SizeY(), 0) << entity->ModelId << " has a footprint";
    }

    // The server refuses to start a running story: the second load must not ask.
    ASSERT_TRUE(Load());
    // Still six: loading again must not double the objects to twelve.
    EXPECT_EQ(IslandMap().MapObjects().size(), 6u);
    EXPECT_NE(IslandMap().GetUserMapComponent<UserMapStoryEntitiesStatic>()->Entities.Get(SAMPLE_CHEST), nullptr);
}

TEST_F(DevServerIslandLoadTest, AFailingMapStepStopsTheLoad)
{
    Fault({{"malformed", true}, {"command", "getmap"}});
    std::vector<float> progress;

    EXPECT_FALSE(Load(&progress));
    ASSERT_FALSE(progress.empty());
    // A report of exactly 0.8 is allowed, with 0.00001 for float rounding; 0.9 would mean that a
    // later step ran.
    EXPECT_LT(progress.back(), 0.8f + 1e-5f) << "no step after the map rows reported";
    EXPECT_TRUE(IslandMap().MapObjects().empty());
    EXPECT_EQ(Island().StoryProgress.Status, "active") << "the steps before it stay done";
}

TEST_F(DevServerIslandLoadTest, AFinishedStoryEndsWithTheServersDrop)
{
    ASSERT_TRUE(Load());
    // A story ends in a loaded game, where the end's drop is added to the counts.
    Game::IsLoaded.SetValue(true);
    const int coins = Game::User->Items->GetCount(SAMPLE_COINS_ID, false, 1);

    std::optional<bool> ended;
    StoryController::CompleteStory(Island(), StoryController::BY_END_TASK_COMPLETE, false).Done([&](bool value) {
        ended = value;
    });
    const bool finished = RunUntil([&] { return ended.has_value(); });
    // Put back before the assertion, which on failure would leave the test with the global flag
    // still set.
    Game::IsLoaded.SetValue(false);
    ASSERT_TRUE(finished);

    EXPECT_TRUE(*ended);
    EXPECT_EQ(Island().StoryProgress.Status, "end");
    EXPECT_TRUE(IslandMap().MapObjects().empty());
    // A drop applied twice would show as 200 more.
    EXPECT_EQ(Game::User->Items->GetCount(SAMPLE_COINS_ID, false, 1), coins + 100) << "the drop, counted once";
}

} // namespace
