// Viewed skins and regions of an estate: the server's records only add, a new
// id sends the whole list under each estate's name, a seen one sends nothing,
// and the unseen-region mark looks at the regions before the last opened one.

#include "game/User/Estate/EstateProgressFixture.h"

#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapViewedComponent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using test::EstateKind;
using Ids = UserMapViewedComponent::Ids;

// Feeds the component through map updates built from server records and through its own setters,
// then compares the stored ids with the commands the fixture has queued. The parameterised test
// runs once for each estate kind and reads its prefix and area from GetParam. The TEST_F cases
// share the class but have no parameter, so GetParam must not be called in them.
class UserMapViewedComponentTest : public test::EstateProgressFixture,
                                   public testing::WithParamInterface<EstateKind> {};

TEST_P(UserMapViewedComponentTest, TheServerAddsViewedIdsAndNewOnesSendTheWholeList)
{
    const EstateKind& kind = GetParam();
    auto map = MakeMap(kind);
    auto& viewed = map->AddMapComponent<UserMapViewedComponent>();
    ServerUserMap first = MapRecord(R"({"objects":{"7":{"view_skin":[3,1]}},"view_reg":[2,0]})");
    map->Update(&first);
    // Leaves out skin 3 and sends no regions. An update that replaced the lists would leave {1}
    // and {}, so the unchanged lists below prove a merge.
    ServerUserMap second = MapRecord(R"({"objects":{"7":{"view_skin":[1]}},"view_reg":[]})");
    map->Update(&second);
    EXPECT_EQ(viewed.GetViewedSkins(7), (Ids{3, 1})) << "nothing is taken back";
    EXPECT_EQ(viewed.GetViewedRegions(), (Ids{2, 0}));
    EXPECT_TRUE(viewed.IsSkinViewed(7, 3));
    EXPECT_FALSE(viewed.IsSkinViewed(8, 3));
    EXPECT_TRUE(viewed.GetViewedSkins(8).empty());

    viewed.SetViewedSkin(7, 1);
    viewed.SetViewedRegion(2);
    EXPECT_TRUE(Queued.empty()) << "already seen";

    // Skin 5 and region 1 are new. Each goes to the end of its list, so {3, 1} becomes {3, 1, 5}
    // and the command carries all three ids.
    viewed.SetViewedSkin(7, 5);
    viewed.SetViewedRegion(1);
    // Asserted, not just expected, because the next lines index Queued[0] and Queued[1].
    ASSERT_EQ(Actions(), (std::vector<std::string>{kind.Prefix + "view_obj", kind.Prefix + "view_reg"}));
    EXPECT_EQ(Queued[0]["object_id"], 7);
    EXPECT_EQ(Queued[0]["skins"], (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(Queued[0]["area_id"], kind.AreaId);
    EXPECT_EQ(Queued[1]["regions"], (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Queued[1]["area_id"], kind.AreaId);

    EXPECT_TRUE(viewed.AddViewedRegion(4));
    EXPECT_FALSE(viewed.AddViewedRegion(4));
    EXPECT_TRUE(viewed.AddViewedSkin(7, 6));
    // Merged into {2, 0, 1, 4}: 5 is appended and the repeated 4 is skipped.
    viewed.RegionsUpdate({5, 4});
    EXPECT_EQ(Queued.size(), 2U) << "adding sends nothing";
    EXPECT_EQ(viewed.GetViewedRegions(), (Ids{2, 0, 1, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(BothEstates, UserMapViewedComponentTest,
    testing::Values(test::FIRST_ESTATE, test::SECOND_ESTATE),
    [](const testing::TestParamInfo<EstateKind>& info) { return std::string(info.param.Name); });

TEST_F(UserMapViewedComponentTest, UnseenRegionsCountBeforeTheLastOpenedOneOnly)
{
    struct Case {
        const char* name;
        int lastOpened;
        Ids viewed;
        bool expected;
    };
    const Case cases[] = {
        {"region 2 unseen", 3, {0, 1}, true},
        {"the last opened region itself is not looked at", 3, {0, 1, 2}, false},
        {"region 0 unseen", 3, {1, 2}, true},
        {"no region opened past 0", 0, {}, false},
        {"one region opened", 1, {0}, false},
    };
    for (const Case& c : cases) {
        auto map = MakeMap(test::FIRST_ESTATE);
        // The last opened region is set through the locked one after it: for lastOpened 3, region
        // 4 is locked and regions 0 to 2 are the ones that count.
        map->AddMapComponent<UserMapLevelComponent>().LockedRegions = std::set<int>{c.lastOpened + 1};
        auto& viewed = map->AddMapComponent<UserMapViewedComponent>();
        viewed.RegionsUpdate(c.viewed);
        EXPECT_EQ(viewed.HasNotViewedRegions(), c.expected) << c.name;
    }
}

TEST_F(UserMapViewedComponentTest, AFarmRemembersWhatWasViewedWithoutSendingIt)
{
    auto farm = MakeMap(FARM_AREA, 0);
    auto& viewed = farm->AddMapComponent<UserMapViewedComponent>();
    viewed.SetViewedSkin(7, 1);
    viewed.SetViewedRegion(1);
    EXPECT_TRUE(viewed.IsSkinViewed(7, 1));
    EXPECT_TRUE(viewed.IsRegionViewed(1));
    EXPECT_TRUE(Queued.empty());
}

} // namespace
