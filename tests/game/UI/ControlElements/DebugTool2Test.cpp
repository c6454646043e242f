// The developer actions: the debug log of the server window queue and of the
// dynamic contract of the catalogue's entity 52, and the estate's upgrade.

#include "UI/ControlElements/DebugTool2.h"

#include "game/Map/MapSceneFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entities.h"
#include "UI/ServerWindowsController.h"
#include "User/DynamicStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Calls the developer tool's actions and checks the debug lines they write or the level of the map
// objects they touch. The log tests put their data into the shared Game state first, so the order
// is to set up the state, call the action and read the record. Actions are also called with that
// state absent or incomplete, where they must not fail.
class DebugTool2Test : public test::CatalogueFixture {
protected:
    DebugTool2Test() : Tool(engine::GameObject::Create("Debug").AddComponent<DebugTool2>()) {}
    // The controller is held in a global, so it is dropped here to keep one test's queue from
    // reaching the next.
    ~DebugTool2Test() override { Game::ServerWindowsController.reset(); }

    std::vector<std::string> DebugLines() const { return Log.Texts(engine::LogLevel::Debug); }

    DebugTool2& Tool;
    LogRecord Log;
};

} // namespace

TEST_F(DebugTool2Test, TheQueueLogCountsTheQueuedWindowsAndNamesEachOnItsOwnLine)
{
    Game::ServerWindowsController = std::make_shared<ServerWindowsController>();
    // "bank:3" is passed twice but queued once, which gives the count of 2 and one line for each
    // name.
    Game::ServerWindowsController->Update({"bank:3", "notify", "bank:3"});
    Tool.ServerWindowsQueueLog();
    EXPECT_EQ(DebugLines(), (std::vector<std::string>{"Queue count: 2", "bank:3", "notify"}));
}

TEST_F(DebugTool2Test, TheDynamiteTestWritesTheFirstDynamicContractAndTheHouse)
{
    Tool.DynamiteTest();
    EXPECT_EQ(DebugLines(), std::vector<std::string>{"No dynamic contract of entity 52"}) << "no catalogue yet";

    // Names the three items and the house, so that the log line can show them by "#id" as well as
    // by number.
    Load({{"items.json", R"({"items": {"10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Corn"},
             "20": {"id": 20, "#id": "Dynamite"}}})"},
        {"entity.json", R"({"production": {"52": {"id": 52, "#id": "dynamite_house"}}})"}});
    // The contract refers to entity 52 by eid. Its slevel 4 is the number after CONTRACT, in_it
    // supplies the INIT part and dropmain_res the OUT part.
    Game::User = std::make_shared<UserData>();
    Game::User->DynamicStatic = std::make_shared<DynamicStatic>();
    Game::User->DynamicStatic->Update(engine::json::Value::parse(R"({"d1": {"eid": 52, "slevel": 4,
        "in_it": [{"id": 10, "cnt": 2}, {"id": 11, "cnt": 1}], "dropmain_res": [{"id": 20, "cnt": 1}]}})"),
        nullptr);
    auto house = Game::Static->Entities->Get(52);
    ASSERT_NE(house, nullptr);
    const auto contracts = house->GetDynamicContracts();
    ASSERT_EQ(contracts.size(), 1u);
    Tool.DynamiteTest();
    EXPECT_EQ(DebugLines().back(), "HOUSE: " + house->Name() + " dynamite_house");
    // Read from the end, because the record still holds the message of the first call; the
    // contract comes just before the house.
    EXPECT_EQ(DebugLines().at(DebugLines().size() - 2),
        "CONTRACT: 4  " + contracts[0]->Name()
            + " OUT: ItemCount Dynamite(20)-1  INIT: ItemCount Wheat(10)-2 ItemCount Corn(11)-1");
}

namespace {

constexpr int PUMP_HOUSE = 130;

class DebugTool2MapTest : public test::MapSceneFixture {
protected:
    // Gives 0 both for a missing object and for one without a level, so an expected 1 also proves
    // that the object is there.
    static int LevelOf(int id)
    {
        auto object = Farm().GetMapObjectById(id);
        return object != nullptr && object->Level != nullptr ? object->Level->Id : 0;
    }
};

} // namespace

TEST_F(DebugTool2MapTest, TheEstateUpgradeActsOnlyOnObject77OfTheCurrentMap)
{
    auto& tool = engine::GameObject::Create("Debug").AddComponent<DebugTool2>();
    // Called before a farm is set, with no check after it: it only has to return.
    tool.UpgradePomestie();
    // The map holds object 5 only. It is of the same kind as the later object 77, so its unchanged
    // level shows that the tool goes by id and not by kind.
    SetFarm(R"({"map":[[5,)" + std::to_string(PUMP_HOUSE) + R"(,20,66,0]]})");
    ASSERT_TRUE(Load(Farm()));
    tool.UpgradePomestie();
    EXPECT_EQ(LevelOf(5), 1) << "only the estate's object is upgraded";

    SetFarm(R"({"map":[[5,)" + std::to_string(PUMP_HOUSE) + R"(,20,66,0],[77,)" + std::to_string(PUMP_HOUSE)
        + R"(,10,60,0]]})");
    // Now both objects are on the map: 77 goes up to level 2 and 5 stays at 1.
    tool.UpgradePomestie();
    EXPECT_EQ(LevelOf(77), 2);
    EXPECT_EQ(LevelOf(5), 1);
}
