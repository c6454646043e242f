// Where the map tasks of the farm quests point on the home farm: the building
// that ends, starts or buys a slot for a contract, the nearest obstacle, and
// the first object of a named entity; the help's panel waits for the screens.

#include "game/Map/MapSceneFixture.h"

#include "Core/GameTime.h"
#include "IsoEngine/IsoCell.h"
#include "Map/MapBase.h"
#include "Network/Queries/ServerObjects/Quests/ServerTask.h"
#include "Static/Contracts/Contracts.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Quests/UserQuest.h"
#include "User/Quests/UserQuests.h"
#include "User/Quests/UserTaskOnEntity.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class UserTaskOnEntityTest : public test::MapSceneFixture {
protected:
    static constexpr int BREAD = 30;  // baked at the bakeries
    static constexpr int FLOUR = 31;  // ground at a mill, else at an oven
    static constexpr int CAKE = 32;   // baked at the bakeries, never held here
    static constexpr int BAKERY = 200;
    static constexpr int MILL = 201;
    static constexpr int OVEN = 202;
    static constexpr int ROCK = 150;
    static constexpr int STONE = 151;

    UserTaskOnEntityTest()
    {
        // The catalogue comes first because the farm's rows refer to its entity ids. A bakery has
        // two slots, then sells a third for 10 and a fourth for 5. The mill is in the catalogue,
        // but the farm gets none.
        CatalogueFixture::Load({{"contr.json", R"({"30": {"id": 30, "time": 300}, "31": {"id": 31, "time": 60},
                "32": {"id": 32, "time": 900}})"},
            {"entity.json", R"({
                "production": {
                    "200": {"id": 200, "#id": "bakery", "contrs": [30, 32], "lvls": {"1": {"slots": 2,
                        "slotprice": [{"id": 3, "price": [{"id": 1, "cnt": 10}]}, {"id": 4, "price": [{"id": 1, "cnt": 5}]}]}}},
                    "201": {"id": 201, "#id": "mill", "contrs": [31], "lvls": {"1": {"slots": 1}}},
                    "202": {"id": 202, "#id": "oven", "contrs": [31], "lvls": {"1": {"slots": 1}}}},
                "decor": {"150": {"id": 150, "#id": "rock", "lvls": {"1": {}}},
                    "151": {"id": 151, "#id": "stone", "lvls": {"1": {}}}}})"}});
        // Bakeries 1 to 3 (the second with its third slot bought), two ovens, two
        // rocks and a stone.
        SetFarm(R"({"map": [[1, 200, 20, 60, 0], [2, 200, 24, 60, 0], [3, 200, 28, 60, 0], [10, 202, 20, 70, 0],
            [11, 202, 24, 70, 0], [20, 150, 30, 66, 0], [21, 150, 26, 66, 0], [22, 151, 36, 80, 0]],
            "objects": {"1": {"c": 2}, "2": {"c": 3}, "3": {"c": 2}, "10": {"c": 1}, "11": {"c": 1}}})");
        // Loaded last, so the map is built from the catalogue and the farm set above.
        EXPECT_TRUE(Load(Farm()));
    }

    UserTaskOnEntity& Task(int type, const std::string& data)
    {
        const auto record = engine::json::FromText<ServerTask>(R"({"type": )" + std::to_string(type) + R"(, "need": 1, "data": )" + data + "}");
        EXPECT_TRUE(record.has_value()) << data;
        // A task keeps the kind of its first record, so each call takes a new task id. The earlier
        // tasks stay in _quest, and references to them with them.
        _quest.UpdateTask(++_lastTask, record.value_or(ServerTask{}));
        // A reference cast throws if the kind is not one that points at the map, so a wrong type
        // fails the test at once.
        return dynamic_cast<UserTaskOnEntity&>(*_quest[_lastTask]);
    }
    static int TargetId(const UserTaskOnEntity& task)
    {
        const MapObject* target = task.GetTarget();
        // 0 stands for no target; the objects on this farm have ids from 1 up.
        return target != nullptr ? target->Id() : 0;
    }
    static UserMapObjectProduction& Production(int id) { return dynamic_cast<UserMapObjectProduction&>(*Shown(id).UserMapObject); }
    // Each slot of the building: 'r' runs the contract, 'd' has it done, 'o' runs the other contract, '-' is free.
    static void Slots(int id, const std::string& states, int contract)
    {
        auto& slots = Production(id).Slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A string shorter than the slot list leaves the rest free, so "--" also clears the
            // third slot of bakery 2.
            const char state = i < states.size() ? states[i] : '-';
            const auto held = state == '-' ? nullptr : Game::Static->Contracts->Get(state == 'o' ? CAKE : contract);
            // An end time of 0 is long past, so the contract is done. One 1000 ahead of now keeps
            // it running for the test.
            slots[i]->Update(held, state == 'd' ? 0 : GameTime::Now() + 1000);
        }
    }

private:
    UserQuest _quest{1};
    int _lastTask = 0;
};

TEST_F(UserTaskOnEntityTest, EndingAContractPointsAtReadyThenRunningThenFreeThenFirst)
{
    struct Case {
        const char* Name;
        const char* Bakeries[3];
        int Target;
    };
    // Bakery 2 has three slots, so it takes "ooo" to fill it, while "oo" fills the others. In the
    // first case bakery 3 wins by its single done slot, although 2 comes earlier and runs the
    // contract. In the second, 2 and 3 both run it and map order decides.
    const Case cases[] = {
        {"ready wins over running and free", {"--", "r-", "do"}, 3},
        {"running in two, ready in none: the first running", {"oo", "ro", "rr"}, 2},
        {"running wins over free", {"--", "oo", "r-"}, 3},
        {"nowhere and everything busy: the first building", {"oo", "ooo", "oo"}, 1},
        {"nowhere: the first with a free slot", {"oo", "o--", "--"}, 2},
    };
    // One task serves all the cases, so its target has to be worked out from the current slots at
    // each call.
    UserTaskOnEntity& task = Task(UserQuests::END_CONTRACT, R"(["30"])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int i = 0; i < 3; ++i) {
            // Rewrites each slot of the building, so nothing of the previous case is left.
            Slots(i + 1, c.Bakeries[i], BREAD);
        }
        EXPECT_EQ(TargetId(task), c.Target);
        EXPECT_TRUE(task.CanGetHelp());
    }
    EXPECT_FALSE(Task(UserQuests::END_CONTRACT, R"(["404"])").CanGetHelp()) << "a contract the catalogue lacks";
}

TEST_F(UserTaskOnEntityTest, StartingAContractTakesTheFirstBuiltEntityAndThereAFreeSlot)
{
    // Contract 31 is listed by the mill and the oven, and the mill comes first in the catalogue.
    // Since no mill stands on the farm, the choice passes on to the ovens.
    UserTaskOnEntity& task = Task(UserQuests::START_CONTRACT, R"(["31"])");
    EXPECT_EQ(TargetId(task), 10) << "no mill is built: the first oven";
    // Fills the oven's only slot with another contract: for starting one, it matters that the slot
    // is taken, not by what.
    Slots(10, "o", FLOUR);
    EXPECT_EQ(TargetId(task), 11) << "the first oven with a free slot";
    Slots(11, "o", FLOUR);
    EXPECT_EQ(TargetId(task), 10) << "every oven busy: the first";
    EXPECT_FALSE(Task(UserQuests::START_CONTRACT, R"(["x"])").CanGetHelp());
}

TEST_F(UserTaskOnEntityTest, BuyingASlotPointsAtTheCheapestNextSlotAndFirstAmongEquals)
{
    EXPECT_EQ(TargetId(Task(UserQuests::BUY_SLOT, R"(["200"])")), 2) << "its fourth slot costs 5, the others' third 10";
    // Bakery 2 now has four slots and no price left. Bakeries 1 and 3 both ask 10 for their third,
    // so the first in map order is taken.
    SetFarm(R"({"objects": {"2": {"c": 4}}})");
    // Makes sure the new slot count reached the building before the target is judged by it.
    ASSERT_EQ(Production(2).Slots.size(), 4u);
    EXPECT_EQ(TargetId(Task(UserQuests::BUY_SLOT, R"(["200"])")), 1) << "equal prices: map order; none to buy: last";
}

TEST_F(UserTaskOnEntityTest, RemovingPointsAtTheNearestThenTheEarlier)
{
    // The stone is named first but lies farther off than the rocks, so distance decides and not
    // the order of the data. Nothing on the farm has the entity 77, which must not spoil the
    // search.
    UserTaskOnEntity& task = Task(UserQuests::REMOVE_OBJECT, R"(["151", "150", "77"])");
    ASSERT_TRUE(task.CanGetHelp());
    struct Case {
        const char* Name;
        IsoCell Player;
        int Target;
    };
    // The rocks stand at x 30 and 26 on row 66. From 28 both are 2 away, and rock 20 comes first;
    // from 25 they are 5 and 1 away, so rock 21 wins.
    const Case cases[] = {
        {"equal distances: the earlier", {28, 66}, 20},
        {"the nearer rock", {25, 66}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Home().Player->SetPosition(c.Player);
        EXPECT_EQ(TargetId(task), c.Target);
    }
    // The player still stands at (25, 66), far from the stone at (36, 80).
    EXPECT_EQ(TargetId(Task(UserQuests::REMOVE_OBJECT, R"(["151"])")), 22) << "a single match stands wherever it is";
    EXPECT_FALSE(Task(UserQuests::REMOVE_OBJECT, R"(["77"])").CanGetHelp());
}

TEST_F(UserTaskOnEntityTest, AnEntityKindPointsAtTheFirstObjectOfItsEntity)
{
    EXPECT_EQ(TargetId(Task(UserQuests::UPGRADE_OBJECT, R"(["150"])")), 20);
    // Bakery 1 comes earlier on the map, but oven 10 is the answer: the first named entity goes
    // before map order.
    EXPECT_EQ(TargetId(Task(UserQuests::BUILD_ENTITY_END, R"(["202", "200"])")), 10);
    EXPECT_FALSE(Task(UserQuests::UPGRADE_OBJECT, R"(["77"])").CanGetHelp());
    // This kind carries no entity in its data, so there is nothing to point at.
    EXPECT_FALSE(Task(UserQuests::BUY_EXPANSION, "[]").CanGetHelp());
}

// The help closes the screens first, which takes frames: the panel opens over
// the target only if it is still there by then.
TEST_F(UserTaskOnEntityTest, TheHelpPanelOpensOnceTheScreensCloseUnlessTheTargetWentMeanwhile)
{
    auto& panels = engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
    std::vector<int> opened;
    // Notes the id of the object each panel opens over, or 0 when there is no panel or no object.
    panels.VariablePanelOpenEvent.Add([&opened](UiPanelBase* panel) {
        opened.push_back(panel != nullptr && panel->MapObject() != nullptr ? panel->MapObject()->Id() : 0);
    });
    // Plays the closing of the screens, so the test decides when it ends.
    engine::Promise<void> closed;
    UserTaskBase::HelpPanelWhenClosed(closed, Shown(20), panels);
    Frames(2);
    EXPECT_TRUE(opened.empty()) << "not before the screens have closed";
    // The panel opens within this call, so no frames are needed before the check.
    closed.Resolve();
    EXPECT_EQ(opened, std::vector<int>{20});

    opened.clear();
    // The first promise is already resolved and would open the panel at once, so the second case
    // needs its own.
    engine::Promise<void> closing;
    UserTaskBase::HelpPanelWhenClosed(closing, Shown(21), panels);
    // The negative id takes rock 21 off the map while its help is still waiting.
    SetFarm(R"({"map": [[-21, 150, 26, 66, 0]]})");
    // Gives the removal time to take effect before the screens count as closed.
    Frames(2);
    closing.Resolve();
    EXPECT_TRUE(opened.empty()) << "the rock went while the screens closed";
}

} // namespace
