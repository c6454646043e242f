// Obstacles of the farm scene cleared with their tool, for energy and after an
// advert, with the commands read off a scripted wire: the command leaves only
// once the removal animation is over, in the order the animations end, and
// still leaves when the object goes early. The tree base adds the revival
// requests and the free advert removal, whose command leaves before its fade
// and whose input lock is released however the fade ends.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Map/MapObjectWishes.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Map/MapObjects/MapObjectTreeBehavior.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "User/Map/UserMapObjectPresetRemovable.h"
#include "User/ServerDataUpdater.h"
#include "Utils/MapObjectLoader.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using State = MapObjectWishes::UserWishState;

// Answers each wish question with the one stored value, whatever the object. An empty value means
// that there is no wish.
class OwnerWish : public MapObjectWishes {
public:
    std::optional<UserWishState> GetFruitTreeWish(const UserMapObject&) const override { return Wish; }
    std::optional<UserWishState> Wish;
};

// The smallest tree: the base with the default revival level.
class Stump : public MapObjectTreeBehavior {};

class MapObjectPresetRemovableTest : public test::ProductionSceneFixture {
protected:
    // Ids of the tools in items.json; the it_rm entries of the entities name the same numbers.
    static constexpr int AXE = 11;
    static constexpr int DYNAMITE = 12;
    static constexpr int OAK = 500;  // cleared with one axe or 5 energy
    static constexpr int ROCK = 510; // cleared with one dynamite
    static constexpr int STUMP = 520; // cleared with one axe; level 1 can be watered
    // Map ids of the two rows given to SetFarm. The stumps made by the tests use 30 and above, so
    // they do not clash.
    static constexpr int OAK_ID = 9;
    static constexpr int ROCK_ID = 10;

    MapObjectPresetRemovableTest()
    {
        // The prices decide the cases: the oak has a tool and an energy price, the rock only a
        // tool, and the stump names watering can 8 at level 1 but nothing at level 2.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "8": {"id": 8, "#id": "tree_watering_can"},
                "11": {"id": 11, "#id": "Axe"}, "12": {"id": 12, "#id": "Dynamite"}}})"},
            {"entity.json", R"({"decor": {
                "500": {"id": 500, "#id": "oak", "lvls": {"1": {"it_rm": [{"id": 11, "cnt": 1}], "rm_energy": 5}}},
                "510": {"id": 510, "#id": "rock", "lvls": {"1": {"it_rm": [{"id": 12, "cnt": 1}]}}},
                "520": {"id": 520, "#id": "stump", "lvls": {"1": {"it_rm": [{"id": 11, "cnt": 1}], "watering_can": 8}, "2": {}}}}})"}});
        Game::Network = std::make_shared<GameNetwork>();
        // All commands go to the scripted transport, so Wire() can read them back and the pushed
        // answers come in reply.
        Game::Network->Init(_wire.Transport());
        Game::Network->QueryManager->Server = _wire.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Keeps the message of each answer the updater reports, in order; an answer without one is
        // stored as an empty string.
        _applied = Game::ServerDataUpdater->Updated.Subscribe(
            [this](const BaseApiResponse& answer) { Applied.push_back(answer.Message.value_or("")); });
        // The wire is polled in the network phase of a frame, so a test has to run frames before
        // it can expect an answer in Applied.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { _wire.Poll(); });
        SetFarm(R"({"map":[[9,500,30,60,0],[10,510,34,60,0]]})");
        Frames(3);
    }
    // The wishes, locker, updater and network are globals and would reach into the next test. The
    // hook and the subscription capture this fixture, so they are disposed before the network
    // goes.
    ~MapObjectPresetRemovableTest() override
    {
        MapObjectWishes::SetInstance(nullptr);
        _poll.Dispose();
        _applied.Dispose();
        Game::Locker = nullptr;
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
    }

    static MapObjectPresetRemovable& Removable(int id)
    {
        auto* removable = dynamic_cast<MapObjectPresetRemovable*>(&Shown(id));
        EXPECT_NE(removable, nullptr) << "the factory made no removable for " << id;
        return *removable;
    }
    // Give and Held pass the same last argument, so what one adds the other counts.
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    static int Held(int item) { return Game::User->Items->GetCount(item, false, 1); }

    // Each command that reached the wire, as "action:id", batches opened.
    std::vector<std::string> Wire() const
    {
        std::vector<std::string> commands;
        for (const auto& request : _wire.Requests()) {
            // The JSON starts after the first 32 characters of the body, which are cut off before
            // parsing.
            const auto body = engine::json::Value::parse(request.Body.substr(32));
            const auto add = [&commands](const engine::json::Value& command) {
                const std::string action = command.value("action", "");
                // The "fllogs" commands are left out, so the exact lists in the tests hold game
                // commands only.
                if (action != "fllogs") {
                    commands.push_back(action + ":" + std::to_string(command.value("id", 0)));
                }
            };
            // A batch carries its commands in an array, which is opened in order. A command sent
            // alone is added as it is, so both forms read the same in a test.
            if (body.value("action", "") == "requests") {
                for (const auto& command : body["requests"]) {
                    add(command);
                }
            } else {
                add(body);
            }
        }
        return commands;
    }
    // The cast drops a fraction of a frame, so two frames are added to make sure the full time has
    // passed and what follows from it has run.
    void Run(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 2); }

    // A tree of the farm's owner, built as the factory builds one.
    Stump& MakeStump(int id, int level = 1)
    {
        // Position and level go into the model before the stump sees it, because
        // UpdateByUserMapObject hands over the finished model. AfterInit follows once the model is
        // in place.
        auto model = std::make_shared<UserMapObjectPresetRemovable>(id, EntityOf(STUMP), &Farm());
        model->SetPosition({40, 60});
        model->SetLevel(EntityOf(STUMP)->GetLevelById(level));
        auto& stump = Game::Map()->CreateIsoObject<Stump>(IsoCell{1, 1});
        stump.UpdateByUserMapObject(model, true, false);
        stump.AfterInit();
        // The fixture holds the model as well, so it lasts as long as the test does, even when the
        // stump is destroyed early.
        _models.push_back(model);
        Frames(3);
        return stump;
    }
    // The locker belongs to the scene and Game::Locker only points at it, which is why the
    // destructor clears that pointer.
    Locker& UseLocker()
    {
        Locker& locker = engine::GameObject::Create("HUD").AddComponent<Locker>();
        Game::Locker = &locker;
        return locker;
    }

    test::ScriptedTransport _wire;
    std::vector<std::string> Applied;

private:
    engine::Disposable _poll;
    engine::Disposable _applied;
    std::vector<std::shared_ptr<UserMapObject>> _models;
};

TEST_F(MapObjectPresetRemovableTest, TheToolClearsTheObstacleAndItsCommandLeavesOnceTheAnimationIsOver)
{
    // The answer is queued before anything is sent. Its message sits inside "responses", the form
    // for a batch.
    _wire.Push({200, R"({"responses":[{"message":"oak removed"}]})"});
    MapObjectPresetRemovable& oak = Removable(OAK_ID);
    int finished = 0;
    oak.OnFinishRemove.Add([&finished] { ++finished; });
    Give(AXE, 1);
    oak.OnClick();
    ASSERT_EQ(*Panels->Panels, (std::vector<test::RecordingMapObjectPanels::Opened>{{OAK_ID, "Remove", 0}}))
        << "a tap with remove items opens the removal panel";

    ASSERT_TRUE(oak.Remove());
    // The axe is spent as soon as Remove succeeds, long before the command leaves.
    EXPECT_EQ(Held(AXE), 0);
    EXPECT_FALSE(oak.IsTouchAvailable());
    oak.OnClick();
    EXPECT_EQ(Panels->Panels->size(), 1u) << "an object being removed ignores taps";
    Run(1.0f);
    EXPECT_TRUE(Wire().empty()) << "the axe is still chopping";
    EXPECT_EQ(finished, 0);

    // Makes about 3.5 seconds since Remove, enough for the axe's animation to end. Only then do
    // the finish event, the command and the loss of the model follow.
    Run(2.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Game::Map()->GetById(OAK_ID), nullptr);
    EXPECT_EQ(Wire(), std::vector<std::string>{"objdel:9"});
    EXPECT_EQ(Applied, std::vector<std::string>{"oak removed"});
    EXPECT_FALSE(Farm()[OAK_ID]) << "the model leaves the map with its command";
}

TEST_F(MapObjectPresetRemovableTest, TheScenesLoaderStandsInWhileTheArtLoads)
{
    // The loader must be in place before SetFarm creates the new object. Objects 9 and 10 are
    // already on the scene, so row 12 is the one that starts loading now.
    Game::BasePrefabs->MapObjectLoader.emplace(
        "MapObjectLoader", [](engine::GameObject& root) { root.AddComponent<MapObjectLoader>(); });
    SetFarm(R"({"map":[[9,500,30,60,0],[10,510,34,60,0],[12,510,38,60,0]]})");
    // Looked at before this test runs any frame, while the loader still stands in for the art.
    engine::GameObject* content = Removable(12).Content();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->GetComponent<MapObjectLoader>(), nullptr);
}

TEST_F(MapObjectPresetRemovableTest, WithoutTheToolNothingIsRemovedOrSent)
{
    MapObjectPresetRemovable& oak = Removable(OAK_ID);
    EXPECT_FALSE(oak.Remove());
    EXPECT_TRUE(oak.IsTouchAvailable());
    // Longer than the 3.5 seconds a successful removal by axe is given above, so a removal that
    // started anyway would have shown itself.
    Run(4.0f);
    EXPECT_NE(Game::Map()->GetById(OAK_ID), nullptr);
    EXPECT_TRUE(Wire().empty());
    EXPECT_FALSE(Farm()[OAK_ID]->IsRemoved);
}

TEST_F(MapObjectPresetRemovableTest, TwoRemovalsSendTheirCommandsInTheOrderTheirAnimationsEnd)
{
    Give(AXE, 1);
    Give(DYNAMITE, 1);
    ASSERT_TRUE(Removable(OAK_ID).Remove());
    ASSERT_TRUE(Removable(ROCK_ID).Remove());
    // Copied once both removals have begun, so this one promise covers the pair: it stays pending
    // after the rock and resolves after the oak.
    const engine::Promise<void> both = MapObjectPresetRemovable::RemovingPromise;

    // After 1.6 seconds the dynamite is done and the axe is not, so the rock's command goes out
    // first although the oak was started first. Two more seconds see the oak through.
    Run(1.6f);
    EXPECT_EQ(Wire(), std::vector<std::string>{"objdel:10"}) << "the dynamite's fade ends first";
    EXPECT_TRUE(both.IsPending());
    Run(2.0f);
    EXPECT_EQ(Wire(), (std::vector<std::string>{"objdel:10", "objdel:9"}));
    EXPECT_TRUE(both.IsResolved());
}

TEST_F(MapObjectPresetRemovableTest, AnObstacleDestroyedDuringItsAnimationStillEndsItsRemovalAndSendsItsCommand)
{
    Give(DYNAMITE, 1);
    MapObjectPresetRemovable& rock = Removable(ROCK_ID);
    int finished = 0;
    rock.OnFinishRemove.Add([&finished] { ++finished; });
    ASSERT_TRUE(rock.Remove());
    Run(0.5f);
    // Half a second in, the fade is still running. The rock reference is dead after this, so the
    // checks below read only the wire and the counter.
    engine::Object::Destroy(&rock.GetGameObject());
    Run(0.5f);
    EXPECT_EQ(Wire(), std::vector<std::string>{"objdel:10"});
    // Exactly one, so the early end neither loses the finish event nor raises it twice.
    EXPECT_EQ(finished, 1) << "the removal still ends";
}

TEST_F(MapObjectPresetRemovableTest, EnergyAndAdvertRemovalsFlickerOutAndSendTheirCommand)
{
    MapObjectPresetRemovable& oak = Removable(OAK_ID);
    EXPECT_FALSE(Removable(ROCK_ID).RemoveForEnergy()) << "the rock has no energy price";
    AdOptions advert;
    ASSERT_TRUE(oak.RemoveForAdvert(advert));
    // The first call marks the object as removed at once, and a second one is refused while the
    // fade still runs.
    EXPECT_FALSE(oak.RemoveForAdvert(advert)) << "already removed";
    Run(0.5f);
    // Still partly visible after 0.5 seconds and no command sent; by 1.5 seconds the fade is over
    // and the command has left.
    EXPECT_GT(oak.ContentAlpha(), 0.0f);
    EXPECT_TRUE(Wire().empty());
    Run(1.0f);
    EXPECT_EQ(Wire(), std::vector<std::string>{"objdel:9"});
}

TEST_F(MapObjectPresetRemovableTest, TheAdvertRemovalOfATreeSendsFirstAndReleasesTheLockAfterItsFade)
{
    // This answer carries its message at the top level, because the command is sent alone and not
    // in a batch.
    _wire.Push({200, R"({"message":"free removal"})"});
    Locker& locker = UseLocker();
    Stump& stump = MakeStump(30);
    int finished = 0;
    stump.OnFinishRemove.Add([&finished] { ++finished; });

    stump.OnAdRemove(AdOptions{});
    // The model is marked at once, before any frame has run, while the view is still to fade.
    EXPECT_TRUE(stump.UserMapObject->IsRemoved);
    EXPECT_FALSE(stump.IsTouchAvailable());
    Frames(3);
    EXPECT_EQ(Wire(), std::vector<std::string>{"advrmobj:30"}) << "sent before the fade";
    EXPECT_TRUE(locker.IsLockedByKey(MapObjectTreeBehavior::TREE_REMOVING_LOCK));

    Run(1.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(locker.IsLockedByKey(MapObjectTreeBehavior::TREE_REMOVING_LOCK));
    EXPECT_EQ(Applied, std::vector<std::string>{"free removal"});
    // Still one command after the fade: the free removal sends no "objdel" on top of its
    // "advrmobj".
    EXPECT_EQ(Wire().size(), 1u);
}

TEST_F(MapObjectPresetRemovableTest, ATreeGoneDuringItsAdvertFadeReleasesTheLock)
{
    Locker& locker = UseLocker();
    Stump& stump = MakeStump(31);
    stump.OnAdRemove(AdOptions{});
    Frames(3);
    ASSERT_TRUE(locker.IsLockedByKey(MapObjectTreeBehavior::TREE_REMOVING_LOCK));
    engine::Object::Destroy(&stump.GetGameObject());
    // Two frames are far less than the fade needs, so the lock can only have been released because
    // the tree went away.
    Frames(2);
    EXPECT_FALSE(locker.IsLockedByKey(MapObjectTreeBehavior::TREE_REMOVING_LOCK));
}

TEST_F(MapObjectPresetRemovableTest, ATreeAtItsRevivalLevelAsksFriendsOnceAndCanBeWatered)
{
    auto wishes = std::make_unique<OwnerWish>();
    // The reference is taken before ownership moves to MapObjectWishes, so the test can still
    // change the answer later.
    OwnerWish& wish = *wishes;
    MapObjectWishes::SetInstance(std::move(wishes));
    Stump& stump = MakeStump(32);
    EXPECT_TRUE(stump.CanAskRevive());
    stump.AskForRevive();
    // The second request must add nothing, so the wire below shows a single "objhelp".
    stump.AskForRevive();
    Frames(3);
    EXPECT_EQ(Wire(), std::vector<std::string>{"objhelp:32"});
    EXPECT_FALSE(stump.CanAskRevive());
    EXPECT_FALSE(stump.IsWishSended()) << "a revival request counts as a sent wish only at level 4";
    // With the request unable to count at this level, the true answer below can come only from the
    // stubbed wish.
    wish.Wish = State::Sended;
    EXPECT_TRUE(stump.IsWishSended());

    EXPECT_FALSE(stump.CanReviveByWateringCan());
    // Item 8 is the can that level 1 of the stump names in items and entity data.
    Give(8, 1);
    EXPECT_TRUE(stump.CanReviveByWateringCan());
    // The can is still held here, so the level is the only thing that stands in the way.
    EXPECT_FALSE(MakeStump(33, 2).CanReviveByWateringCan()) << "only at the revival level";
}

} // namespace
