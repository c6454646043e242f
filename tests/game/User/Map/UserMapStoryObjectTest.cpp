/*
 * Exercises map objects that are cleared by spending energy: payment, the command sent to the
 * server, click counts, the inner footprint and removal. Placed feeds a server record to the
 * island map, whose factory builds the object from an entity the fixture registered. Tests then
 * use its energy component, call Remove or send another record, and read the outcome from the
 * energy counter, Queued, Updated and the island's table. Queued and Updated collect across calls:
 * Placed clears Updated itself, while tests that count commands clear Queued.
 */
#include "game/User/Map/MapFixture.h"

#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"
#include "game/User/Offers/ShownStorm.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int BUSH = 900;     // 10 clicks
constexpr int RUIN = 901;     // 3 clicks, stays after clearing
// Some records below spell this id out as "7" and have to change with it.
constexpr int OBJECT_ID = 7;

// Replaces the user's energy with a plain counter, so the amount paid is the drop from 100.
// Opening the energy window does nothing here.
class CountingStoryEnergy : public UserStoryEnergy {
public:
    int Energy() const override { return Left; }
    void RemoveEnergy(int count) override { Left -= count; }
    void OpenEnergyWindow(bool) override {}

    int Left = 100;
};

// The energy argument is the number of clicks that clears the entity; a negative one makes its
// object static.
std::shared_ptr<EntityStory> StoryEntity(int id, int energy, bool notRemoveAfter)
{
    auto entity = std::make_shared<EntityStory>();
    entity->Id = id;
    entity->ModelId = "story_" + std::to_string(id);
    entity->EnergyCount = energy;
    entity->NotRemoveAfter = notRemoveAfter;
    return entity;
}

class UserMapStoryObjectTest : public test::MapFixture {
protected:
    UserMapStoryObjectTest()
    {
        // The initializer of Energy has already run before this body, although the member is
        // declared last. The game spends from the same counter the tests read.
        Game::User->StoryEnergy = Energy;
        // Both entities must be registered before a row names them, since an id missing from this
        // catalogue makes no object.
        auto& entities = *Island().AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All;
        entities[BUSH] = StoryEntity(BUSH, 10, false);
        entities[RUIN] = StoryEntity(RUIN, 3, true);
    }

    static UserMap& Island() { return *(*Game::User->Maps)[STORY_AREA]; }

    // The object of the row, made by the island's factory with `energy` already spent.
    std::shared_ptr<UserMapStoryObject> Placed(int entityId, int energy, int id = OBJECT_ID)
    {
        // For the bush with 4 spent this builds {"map":[[7,900,3,4]], "objects": {"7": {"enrg":
        // 4}}}. The row makes the object at cell 3,4, and the object record then sets its spent
        // energy.
        const std::string key = std::to_string(id);
        ServerUserMap record = MapRecord(R"({"map":[[)" + key + "," + std::to_string(entityId) + R"(,3,4]], "objects": {")"
            + key + R"(": {"enrg": )" + std::to_string(energy) + "}}}");
        Island().Update(&record);
        // Drops the events raised by placing, so a test sees only those it causes itself.
        Updated.clear();
        // Null when no object was made or when it is not a story object; callers check this before
        // use.
        return std::dynamic_pointer_cast<UserMapStoryObject>(Island()[id]);
    }

    // The object must have an energy component, as the pointer is not checked.
    static UserMapObjectEnergyComponent& EnergyOf(UserMapStoryObject& object)
    {
        return *object.GetUserMapComponent<UserMapObjectEnergyComponent>();
    }

    std::shared_ptr<CountingStoryEnergy> Energy = std::make_shared<CountingStoryEnergy>();
};

TEST_F(UserMapStoryObjectTest, SpendingEnergyPaysSendsAndClearsTheObstacleAtItsCount)
{
    enum class Way { Add, Set, Record };
    struct Case {
        const char* Name;
        Way How;
        int Count;
        int Paid;
        // Empty when no command may be queued.
        std::optional<int> Sent;
        bool Cleared;
        // Compared only when the object stays on the map.
        int EnergyAfter;
    };
    // Every case starts with 4 of 10 clicks spent. Adding 6 reaches 10 and clears the bush, adding
    // 5 stops at 9. Setting -1 pays and sends the 10 - 4 = 6 clicks left but stores 6 itself, not
    // 4 + 6, so the bush stays. Setting 10 pays the full 10, not the difference. A record costs
    // nothing and queues no command.
    const std::vector<Case> cases = {
        {"adding the rest clears it", Way::Add, 6, 6, 6, true, 10},
        {"adding less leaves it", Way::Add, 5, 5, 5, false, 9},
        {"setting the clicks left sends them but sets, not adds", Way::Set, -1, 6, 6, false, 6},
        {"setting the full count clears it", Way::Set, 10, 10, 10, true, 10},
        {"a record spending it all clears it", Way::Record, -1, 0, std::nullopt, true, -1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        Queued.clear();
        Energy->Left = 100;
        // A row for an object already on the map would update it, so the island is emptied to get
        // a fresh bush.
        Island().RemoveMapObjects();
        auto bush = Placed(BUSH, 4);
        ASSERT_NE(bush, nullptr);
        ASSERT_EQ(EnergyOf(*bush).Energy, 4);
        Queued.clear();
        if (item.How == Way::Add) {
            EnergyOf(*bush).AddEnergyRequest(item.Count, true, 3, 4, nullptr, nullptr);
        } else if (item.How == Way::Set) {
            EnergyOf(*bush).SetEnergyRequest(item.Count, true, 3, 4, 2, nullptr, nullptr);
        } else {
            ServerUserMap record = MapRecord(R"({"objects": {"7": {"enrg": )" + std::to_string(item.Count) + "}}}");
            Island().Update(&record);
        }
        EXPECT_EQ(Energy->Left, 100 - item.Paid);
        ASSERT_EQ(Queued.size(), item.Sent ? 1U : 0U);
        if (item.Sent) {
            EXPECT_EQ(Queued[0].value("action", ""), "story_object_remove");
            EXPECT_EQ(Queued[0].value("energy", 0), *item.Sent);
            EXPECT_EQ(Queued[0].value("object_id", 0), OBJECT_ID);
            EXPECT_EQ(Queued[0].value("x", 0), 3);
            // The default of -1 tells a missing key from a zero, so the adding cases must really
            // send "it_p" as 0; only setting passes the 2.
            EXPECT_EQ(Queued[0].value("it_p", -1), item.How == Way::Set ? 2 : 0);
        }
        EXPECT_EQ(bush->IsRemoved, item.Cleared);
        EXPECT_EQ(Island()[OBJECT_ID] != nullptr, !item.Cleared);
        // A removed bush loses its components, and EnergyOf would then dereference null.
        if (!item.Cleared) {
            EXPECT_EQ(EnergyOf(*bush).Energy, item.EnergyAfter);
        }
    }
}

TEST_F(UserMapStoryObjectTest, ARecordWithoutEnergyChangesNothing)
{
    auto bush = Placed(BUSH, 4);
    // The record reaches the object but has no "enrg"; a missing count must not be read as 0.
    ServerUserMap record = MapRecord(R"({"objects": {"7": {"scale": 2}}})");
    Island().Update(&record);
    EXPECT_EQ(EnergyOf(*bush).Energy, 4);
    EXPECT_FALSE(bush->IsRemoved);
}

TEST_F(UserMapStoryObjectTest, ClickCountsFollowTheSpentEnergyAndTheStorm)
{
    struct Case {
        const char* Name;
        int EntityEnergy;
        int Spent;
        std::optional<float> Storm;
        int Done;
        int Left;
        int RealLeft;
    };
    // Under the storm 3 clicks become 3 * 1.5 = 4.5, counted as 5. With 1 spent, 5 - 1 = 4 are
    // left, while the real count ignores the storm: 3 - 1 = 2. A spent value of -1 means all done,
    // so the completed count is the full 10, or 5 under the storm.
    const std::vector<Case> cases = {
        {"part done", 10, 4, std::nullopt, 4, 6, 6},
        {"spent marks all done", 10, -1, std::nullopt, 10, 0, 0},
        {"a storm of 1.5 makes 3 clicks 5", 3, 1, 1.5f, 1, 4, 2},
        {"all done under the storm counts the stormed clicks", 3, -1, 1.5f, 5, 0, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        test::ShownStorm::Put(item.Storm);
        // Constructed directly instead of through the factory, so the energy component has to be
        // added by hand.
        auto object = std::make_shared<UserMapStoryObject>(OBJECT_ID, StoryEntity(BUSH, item.EntityEnergy, false), &Island());
        object->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = item.Spent;
        EXPECT_EQ(object->GetCompletedClickCount(), item.Done);
        EXPECT_EQ(object->GetClickCountLeft(), item.Left);
        EXPECT_EQ(object->GetRealClickCountLeft(), item.RealLeft);
    }
    // Without an energy component both counts are 0, even though the entity asks for 10 clicks.
    auto bare = std::make_shared<UserMapStoryObject>(OBJECT_ID, StoryEntity(BUSH, 10, false), &Island());
    EXPECT_EQ(bare->GetCompletedClickCount(), 0);
    EXPECT_EQ(bare->GetClickCountLeft(), 0);
}

TEST_F(UserMapStoryObjectTest, TheInnerFootprintIsCentredAndANegativeCountIsStatic)
{
    struct Case {
        int Outer;
        int Inner;
        int Offset;
    };
    // The offset is half the spare cells, rounded down: 5 outer and 2 inner cells give 3 / 2 = 1.
    for (const Case& item : std::vector<Case>{{4, 2, 1}, {5, 2, 1}, {5, 1, 2}, {3, 3, 0}}) {
        SCOPED_TRACE(item.Outer);
        auto entity = StoryEntity(BUSH, 10, false);
        entity->SetSizeX(item.Outer);
        // The y side is two cells longer, so its offset is one more and swapped axes would show:
        // for 4 and 2, x gives 1 and y gives (6 - 2) / 2 = 2.
        entity->SetSizeY(item.Outer + 2);
        entity->InsideSizeX = item.Inner;
        entity->InsideSizeY = item.Inner;
        UserMapStoryObject object(OBJECT_ID, entity, &Island());
        EXPECT_EQ(object.DiffPos, (UserMapStoryObject::Vector2Int{item.Offset, item.Offset + 1}));
        EXPECT_FALSE(object.IsStatic);
    }
    EXPECT_TRUE(UserMapStoryObject(OBJECT_ID, StoryEntity(BUSH, -1, false), &Island()).IsStatic);
}

TEST_F(UserMapStoryObjectTest, AClearedObjectThatStaysRemainsOnTheMapWhenTheServerReportsIt)
{
    auto ruin = Placed(RUIN, 0, 8);
    auto bush = Placed(BUSH, 0);
    ASSERT_NE(ruin, nullptr);
    ASSERT_NE(bush, nullptr);
    Queued.clear();

    EXPECT_TRUE(ruin->Remove(true));
    EXPECT_EQ(UpdatedIds(), std::vector<int>{8});
    // The ruin is still in the table but already flagged as removed, so a second removal is
    // refused.
    EXPECT_FALSE(ruin->Remove(true));
    // Negative ids are server removals. The bush is still standing and is dropped by its row; the
    // ruin stays because its entity has NotRemoveAfter set.
    ServerUserMap record = MapRecord(R"({"map": [[-8, 901], [-7, 900]]})");
    Island().Update(&record);

    EXPECT_EQ(Island()[8], ruin);
    EXPECT_TRUE(ruin->IsRemoved);
    EXPECT_EQ(Island()[OBJECT_ID], nullptr);
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapStoryObjectTest, RemovalTakesAnOrdinaryObjectOffAtOnceWithoutACommand)
{
    auto bush = Placed(BUSH, 0);
    Queued.clear();
    EXPECT_TRUE(bush->Remove(true));
    EXPECT_EQ(Island()[OBJECT_ID], nullptr);
    // The local pointer keeps the object alive after it leaves the table, which lets its
    // components be checked.
    EXPECT_TRUE(bush->GetAllUserMapComponents().empty());
    EXPECT_EQ(UpdatedIds(), std::vector<int>{OBJECT_ID});
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapStoryObjectTest, ServerRemovalOfOtherKindsLeavesThemInTheTable)
{
    // Put into the table directly, because the island's catalogue has no bench and a row could not
    // make one.
    Island().SetMapObject(5, std::make_shared<UserMapObject>(5, EntityOf(BENCH), &Island()));
    ServerUserMap removed = MapRecord(R"({"map": [[-5, 100]]})");
    Island().Update(&removed);
    // The farm drops such an object from its table; the island only flags it.
    EXPECT_NE(Island()[5], nullptr);
    EXPECT_TRUE(Island()[5]->IsRemoved);
}

} // namespace
