// A mine and a quarry on the farm scene with a scripted game server: an
// unbought one (level 1) offers itself, a bought one runs its contract busy,
// untouchable and without its finished icons until the server has answered,
// and a refused or failed run releases it at once.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObjects/MapObjectMine.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "UI/ContractFinishIconPlacer.h"
#include "User/Map/Production/UserMapObjectMine.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// Adds to the recording panels a list of the ids that asked for the buy window, so a test can tell
// an offer to buy from an opened production panel.
class MinePanels : public test::RecordingMapObjectPanels {
public:
    void OpenNeedBuyWindow(MapObject& owner) override { NeedBuy.push_back(owner.Id()); }

    std::vector<int> NeedBuy;
};

// Every test starts with mine 11 at level 2, quarry 12 at level 1 and a player of level 2.
// Requests go through the real query manager to the scripted transport, and an answer comes back
// as a user record that is applied to Game::User.
class MapObjectMineTest : public test::ProductionSceneFixture {
protected:
    static constexpr int MINE = 230;
    static constexpr int CAREER = 231;
    static constexpr int MINE_ID = 11;
    static constexpr int CAREER_ID = 12;
    static constexpr int ORE = 32; // one wheat in, 60 s

    // The order matters: the catalogue comes first because the level lookup and the farm read it,
    // and the panels and network stand before the farm's objects are made.
    MapObjectMineTest()
    {
        CatalogueFixture::Load({{"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40},
                "32": {"id": 32, "time": 60, "in_it": [{"id": 20, "cnt": 1}]}})"},
            {"sett.json", R"({"level_need_mine": 2, "level_need_career": 2})"},
            {"entity.json", R"({"production": {
                "230": {"id": 230, "#id": "Mine", "contrs": [32], "lvls": {"1": {"slots": 1}, "2": {"slots": 1}}},
                "231": {"id": 231, "#id": "career", "contrs": [32], "lvls": {"1": {"slots": 1}, "2": {"slots": 1}}}}})"}});
        // Ownership moves to MapObjectPanels, so both raw pointers are taken before the move. Mine
        // and Panels point at the same object, once by its own type and once by the base.
        auto panels = std::make_unique<MinePanels>();
        Mine = panels.get();
        Panels = panels.get();
        MapObjectPanels::SetInstance(std::move(panels));
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // This subscription carries a server record into the player's data. Without it an answer
        // would resolve the request but leave the mine's slot as it was.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe([](const ServerUser& record) { Game::User->Update(record); });
        // Answers are handed out in the network phase of a frame, so nothing pushed to the server
        // arrives until the test runs frames.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        // Level 2 just meets both needed levels of 2 in the settings above.
        Game::User->Level = Game::Static->GameLevels->Get(2);
        // A map row starts with object id, entity id and cell: object 11 is entity 230 on cell 34,
        // 60. The "l" value is the level, 2 for the bought mine and 1 for the quarry.
        SetFarm(R"({"map":[[11,230,34,60,0],[12,231,30,56,0]],"objects":{"11":{"c":1,"l":2},"12":{"c":1,"l":1}}})");
        Frames(3);
    }
    ~MapObjectMineTest() override
    {
        // The hook and the subscription go first, as one captures this fixture and the other
        // writes to the user, while the objects they work with are released below.
        _poll.Dispose();
        _applied.Dispose();
        Game::Network.reset();
        Game::ServerDataUpdater.reset();
        Game::Social.reset();
    }

    // Serves the quarry too: the entities named "Mine" and "career" are both expected to become a
    // MapObjectMine.
    static MapObjectMine& MineObject(int id)
    {
        auto* mine = dynamic_cast<MapObjectMine*>(&Shown(id));
        EXPECT_NE(mine, nullptr) << "the factory made no mine";
        return *mine;
    }
    // The icons of the finished contracts hung under the mine.
    static engine::GameObject& FinishIcons(MapObjectMine& mine)
    {
        // A placer is added by hand when the mine has none, so the icon checks do not depend on
        // art being loaded.
        auto* placer = mine.GetGameObject().GetComponentInChildren<ContractFinishIconPlacer>(true);
        if (placer == nullptr) {
            placer = &engine::GameObject::Create("icons", &mine.GetGameObject()).AddComponent<ContractFinishIconPlacer>();
        }
        return placer->GetGameObject();
    }
    static std::shared_ptr<Contract> Ore() { return Game::Static->Contracts->Get(ORE); }
    // Queues the answer to a started run: object 11, slot 1, contract 32, with "tm" 60 seconds
    // ahead, the same length as ORE. At game time 1000 it would be 1060.
    void AnswerTheRun()
    {
        Server.Push({200, R"({"users":{"me":{"info":{"uid":"me"},"maps":{"1":{"objects":{"11":{"slot":[{"id":1,"cid":32,"tm":)"
                + std::to_string(GameTime::Now() + 60) + "}]}}}}}}}"});
    }

    MinePanels* Mine = nullptr;
    test::ScriptedTransport Server;

private:
    engine::Disposable _poll;
    engine::Disposable _applied;
};

// The first group of checks runs before any frame, so the queued answer cannot have been delivered
// yet and the mine must still be busy.
TEST_F(MapObjectMineTest, ARunKeepsTheMineBusyAndUntouchableUntilTheServerHasAnswered)
{
    MapObjectMine& mine = MineObject(MINE_ID);
    engine::GameObject& icons = FinishIcons(mine);
    GiveWheat(1);
    AnswerTheRun();
    engine::Promise<void> run = mine.RunContract(Ore());
    EXPECT_TRUE(mine.isWork);
    EXPECT_FALSE(mine.IsTouchAvailable());
    EXPECT_FALSE(icons.ActiveSelf()) << "the finished contracts' icons wait for the run";

    // A tick meant to redraw while the run plays leaves the look alone.
    mine.UpdateLuxeryState();
    mine.OnTimerProduction();
    EXPECT_EQ(mine.DrawnState(), 0);

    Settle(run, 200);
    ASSERT_TRUE(run.IsResolved());
    EXPECT_FALSE(mine.isWork);
    EXPECT_TRUE(mine.IsTouchAvailable());
    EXPECT_TRUE(icons.ActiveSelf());
    EXPECT_TRUE(dynamic_cast<UserMapObjectMine&>(*Farm()[MINE_ID]).IsWorking()) << "the answer set the slot";
    // One run costs exactly one request, even with the timer tick in between.
    ASSERT_EQ(Server.Requests().size(), 1U);
    EXPECT_NE(Server.Requests()[0].Body.find(R"("action":"contrstrt")"), std::string::npos);
}

// Covers two failures: a run refused because the slot is taken, and one that fails on the locked
// request queue. Both must clear isWork, or the mine would stay untouchable.
TEST_F(MapObjectMineTest, ARefusedOrFailedRunReleasesTheMine)
{
    MapObjectMine& mine = MineObject(MINE_ID);
    auto& model = dynamic_cast<UserMapObjectMine&>(*Farm()[MINE_ID]);
    GiveWheat(1);
    // Level 2 has a single slot, so filling it leaves no room for the run.
    model.Slots[0]->Update(Ore(), GameTime::Now() + 100);
    engine::Promise<void> refused = mine.RunContract(Ore());
    Frames(2);
    EXPECT_TRUE(refused.IsRejected()) << "no free slot";
    EXPECT_FALSE(mine.isWork);
    EXPECT_TRUE(mine.IsTouchAvailable());

    // Emptying the slot lets the second run get past the slot check, so that its failure comes
    // from the locked queue.
    model.Slots[0]->Update(nullptr, 0);
    Game::Network->QueryManager->LockNewRequestsQueue();
    engine::Promise<void> failed = mine.RunContract(Ore());
    Settle(failed, 200);
    EXPECT_TRUE(failed.IsRejected());
    EXPECT_FALSE(mine.isWork);
    EXPECT_TRUE(mine.IsTouchAvailable());
    EXPECT_EQ(HeldWheat(), 1) << "the wheat was given back";
}

// Each list must hold exactly one entry, which shows that neither click opened both the buy window
// and the panel.
TEST_F(MapObjectMineTest, AnUnboughtQuarryOffersItselfAndABoughtMineOpensItsPanel)
{
    MineObject(CAREER_ID).OnClick();
    MineObject(MINE_ID).OnClick();
    EXPECT_EQ(Mine->NeedBuy, std::vector<int>{CAREER_ID});
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{MINE_ID, "MineProduction", 0}}));

    EXPECT_TRUE(MineObject(CAREER_ID).HasMapComponent<MapObjectAlarmBaseComponent>()) << "the build bubble";
    EXPECT_TRUE(MineObject(CAREER_ID).CheckAlarm());
    EXPECT_FALSE(MineObject(MINE_ID).HasMapComponent<MapObjectAlarmBaseComponent>()) << "a bought mine has none";
    EXPECT_FALSE(MineObject(MINE_ID).NeedSleepIcon());
}

TEST_F(MapObjectMineTest, BelowTheNeededLevelTheBuildBubbleStaysHidden)
{
    // The level drops after the quarry was built, so CheckAlarm has to compare the present level,
    // 1, with the needed 2.
    Game::User->Level = Game::Static->GameLevels->Get(1);
    EXPECT_FALSE(MineObject(CAREER_ID).CheckAlarm());
}

} // namespace
