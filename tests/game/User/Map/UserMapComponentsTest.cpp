/*
 * Tests the components that can be attached to map objects and to whole maps. The first two tests
 * attach small recording components to a bench and read the order of their lifecycle calls from a
 * shared journal. The others use the game's own components: skins and bindings on a bench,
 * location data and text keys on areas taken from the player's maps. Those map components are fed
 * twice, first with full data and then with partial data, to show what a later record leaves
 * alone.
 */
#include "game/User/Map/MapFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/Story/BaseLocationData.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/StaticComponents/UserMapRegexComponent.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"
#include "User/Map/Components/UserMapFakeEntitySkinComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/UserCharacter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes what happens to it into a journal shared by all its kind.
class JournalComponent : public UserMapObjectAbstractComponent {
public:
    void Create() override { Journal.push_back("create " + Name()); }
    void Destroy() override { Journal.push_back("destroy " + Name()); }
    void Update(const ServerUserMapObject&) override { Journal.push_back("update " + Name()); }
    virtual std::string Name() const { return "base"; }

    // Static, so entries outlive the components that wrote them and a destroy can still be read
    // afterwards. It also outlives a test, hence the clearing in the fixture's constructor.
    inline static std::vector<std::string> Journal;
};

// Overrides nothing but the name, so the journal tells which class was really created when a
// component is asked for by its base.
class DerivedJournalComponent : public JournalComponent {
public:
    std::string Name() const override { return "derived"; }
};

// Adds another component while the object is updated.
class GrowingComponent : public UserMapObjectAbstractComponent {
public:
    // Changes the object's component list while that list is being updated, which is the case the
    // second test is about.
    void Update(const ServerUserMapObject&) override { UserMapObject()->AddUserMapComponent<DerivedJournalComponent>(); }
};

class UserMapComponentsTest : public test::MapFixture {
protected:
    UserMapComponentsTest() { JournalComponent::Journal.clear(); }

    std::shared_ptr<UserMapObject> Bench() { return std::make_shared<UserMapObject>(5, EntityOf(BENCH), &Farm()); }
};

TEST_F(UserMapComponentsTest, OneComponentPerClassFoundThroughItsBases)
{
    auto bench = Bench();
    auto& derived = bench->AddUserMapComponent<DerivedJournalComponent>();
    // The derived component has to be added first: the request for the base then finds it and
    // returns the same instance instead of creating a second one.
    EXPECT_EQ(&bench->AddUserMapComponent<JournalComponent>(), &derived) << "a base class finds the derived one";
    EXPECT_EQ(&bench->AddUserMapComponent<DerivedJournalComponent>(), &derived);
    // Destroying a class this test never added must leave the derived component in place, as the
    // next two checks go on using it.
    bench->DestroyComponent<UserMapBindObjectComponent>();
    EXPECT_EQ(derived.UserMap(), &Farm());
    EXPECT_EQ(derived.ComponentName(), "DerivedJournalComponent");

    bench->DestroyComponent<JournalComponent>();
    EXPECT_FALSE(bench->HasUserMapComponent<DerivedJournalComponent>());
    // Three add calls but a single create: the two later ones returned the existing component.
    // Destroying by the base class ended the derived one.
    EXPECT_EQ(JournalComponent::Journal, (std::vector<std::string>{"create derived", "destroy derived"}));
}

TEST_F(UserMapComponentsTest, AComponentAddedDuringAnUpdateIsUpdatedInTheSamePass)
{
    auto bench = Bench();
    bench->AddUserMapComponent<GrowingComponent>();
    // The growing component writes no entry itself. Its update adds the derived one, which logs
    // its create, and the same pass then reaches the newcomer and logs its update.
    bench->Update(ServerUserMapObject{});
    EXPECT_EQ(JournalComponent::Journal, (std::vector<std::string>{"create derived", "update derived"}));

    bench->ClearComponents();
    EXPECT_TRUE(bench->GetAllUserMapComponents().empty());
    EXPECT_EQ(JournalComponent::Journal.back(), "destroy derived");
}

TEST_F(UserMapComponentsTest, SkinsAndBindingsPointAtOtherEntitiesAndObjects)
{
    auto bench = Bench();
    auto& skin = bench->AddUserMapComponent<UserMapFakeEntitySkinComponent>().WithEntity(EntityOf(FENCE));
    EXPECT_EQ(skin.GetAssetPath(), "Entities/object_fence");

    auto other = std::make_shared<UserMapObject>(6, EntityOf(FENCE), &Farm());
    auto& bind = bench->AddUserMapComponent<UserMapBindObjectComponent>().BindWith(other);
    // The binding's own UserMapObject() hides the base class's and returns the bound object. The
    // qualified call below still reaches the bench that owns the component.
    EXPECT_EQ(bind.UserMapObject(), other);
    EXPECT_EQ(bind.UserMapObjectAbstractComponent::UserMapObject(), bench.get());
    other.reset();
    EXPECT_EQ(bind.UserMapObject(), nullptr) << "a bound object that is gone is not kept";
}

TEST_F(UserMapComponentsTest, TheLocationStaticKeepsWhatARecordDoesNotCarry)
{
    UserMap& island = *(*Game::User->Maps)[STORY_AREA];
    auto& location = island.AddMapComponent<UserMapLocationStatic>();
    // Before any record arrives the file name falls back on the area's id, 101.
    EXPECT_EQ(location.CatalogFile(), "catalog_101.json");

    BaseLocationData first;
    first.Catalog = 12;
    first.Width = 40;
    first.Height = 30;
    // One number is not enough for a cell, so StartPosition is still 0,0 at the end.
    first.StarPosition = std::vector<int>{3};
    location.Init(first);
    BaseLocationData partial;
    partial.Width = 50;
    // Catalog is unset in this record, so 12 stays. Width 50 comes without a height, so the size
    // stays 40 by 30 rather than becoming 50 by 30.
    location.Init(partial);

    EXPECT_EQ(location.CatalogFile(), "catalog_12.json");
    EXPECT_EQ(location.MapScenePath(), "Maps/Map_12");
    EXPECT_EQ(location.MapSize, (UserMapLocationStatic::Cell{40, 30})) << "a width without a height changes nothing";
    EXPECT_EQ(location.StartPosition, (UserMapLocationStatic::Cell{0, 0}));
    // With no clouds listed yet the answer is an empty path.
    EXPECT_EQ(location.GetCloudAsset(-1), "");
    location.Clouds = {"cloud_a"};
    location.CloudsByRegion[4] = {"cloud_b"};
    EXPECT_EQ(location.GetCloudAsset(3), "Entities/cloud_a") << "no asset under the island folder";
    EXPECT_EQ(location.GetCloudAsset(4), "Entities/cloud_b");
    location.CloudsByRegion[5] = {};
    EXPECT_EQ(location.GetCloudAsset(5), "Entities/cloud_a") << "an empty region takes the main list";
}

TEST_F(UserMapComponentsTest, TextKeysMergeAndFillTheirMarkers)
{
    Game::User->Character = std::make_shared<UserCharacter>();
    Game::User->Character->CharId.SetValue(UserCharacter::MALE_CHAR_ID);
    UserMap& island = *(*Game::User->Maps)[STORY_AREA];
    auto& keys = island.AddMapComponent<UserMapRegexComponent>();

    ServerUserMap first = MapRecord(R"({"key":{"color":"red","pet":"Rex"}})");
    island.Update(&first);
    ServerUserMap second = MapRecord(R"({"key":{"pet":"Tom"}})");
    island.Update(&second);
    keys.SetPair("boat", "Nina");

    // The keys are stored in lower case but their markers are matched in upper case, so %color% is
    // left as it stands. The second record replaced Rex with Tom and kept red.
    EXPECT_EQ(keys.ConvertString("%COLOR% %color% %PET% %BOAT%"), "red %color% Tom Nina")
        << "a record names only the keys it changes";
    EXPECT_EQ(keys.ConvertString("%SEX_ID%:%SEX%"), "2:guy");
    EXPECT_TRUE(Queued.empty()) << "a story island sends no key";

    // Area 2000 has type 2 in the catalogue, while the story area has type 1. The same SetPair
    // call that stayed local there queues a command here.
    UserMap& estate = *(*Game::User->Maps)[2000];
    estate.AddMapComponent<UserMapRegexComponent>().SetPair("hall", "Blue");
    // An ASSERT, because the next lines read the first queued command.
    ASSERT_EQ(Actions(), std::vector<std::string>{"estate_set_key"});
    EXPECT_EQ(Queued[0]["key"], "hall");
    EXPECT_EQ(Queued[0]["value"], "Blue");
}

} // namespace
