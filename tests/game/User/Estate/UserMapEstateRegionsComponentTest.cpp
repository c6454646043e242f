// The estate's regions: gathered from the map's region points in map order and
// kept until every gathered point is gone, looked up by number; and the region point's record, lock picture and
// localised name.

#include "game/User/Estate/EstateFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises the estate's list of region points and the single point behind each entry. The list is
// a cache over the map: the first request that finds points fills it, later ones reuse it, and it
// is gathered again once all the points it holds are gone. The steps of the first test therefore
// build on each other and cannot be reordered. The other tests take one point and check its record
// in both directions and the texts built from its region and the location's catalogue number.
class UserMapEstateRegionsComponentTest : public test::EstateFixture {
protected:
    static UserMapEstateRegionComponent& RegionOf(const std::shared_ptr<UserMapObjectEstate>& object)
    {
        // The component pointer is dereferenced unchecked, so the object has to be a region point.
        return *object->GetUserMapComponent<UserMapEstateRegionComponent>();
    }
    std::shared_ptr<UserMapObjectEstate> PlaceRegionPoint(int id, int region)
    {
        auto point = Place(Estate(), id, EstateEntity(30, "region_point"));
        RegionOf(point).SetRegion(region);
        return point;
    }
    // Keeps order and duplicates, so two points of one region show up as two equal numbers.
    static std::vector<int> Numbers(const std::vector<UserMapEstateRegionComponent*>& regions)
    {
        std::vector<int> numbers;
        for (const auto* region : regions) {
            numbers.push_back(region->Region);
        }
        return numbers;
    }
    UserMapEstateRegionsComponent& Regions() { return *Estate().GetUserMapComponent<UserMapEstateRegionsComponent>(); }
};

TEST_F(UserMapEstateRegionsComponentTest, TheListIsGatheredFromTheRegionPointsOnceAndLookedUpByNumber)
{
    // An empty result is not kept: the points placed below are still found by the next request.
    EXPECT_EQ(Regions().RegionsCount(), 0) << "no region points yet";
    PlaceRegionPoint(12, 2);
    Place(Estate(), 11, EstateEntity(31, "floor"));
    PlaceRegionPoint(10, 1);
    PlaceRegionPoint(14, 2);
    // Points were placed as 12, 10, 14 but are listed by object id: 10 has region 1, 12 and 14
    // have region 2. The floor object 11 adds nothing.
    EXPECT_EQ(Numbers(Regions().GetRegions()), (std::vector<int>{1, 2, 2})) << "in the map's order";
    // Two points carry region 2; the lookup returns the first in map order, 12 and not 14.
    EXPECT_EQ(Regions().GetRegion(2), &RegionOf(std::dynamic_pointer_cast<UserMapObjectEstate>(Estate()[12])));
    EXPECT_EQ(Regions().GetRegion(5), nullptr);

    PlaceRegionPoint(16, 5);
    EXPECT_EQ(Regions().RegionsCount(), 3) << "a point placed later is not seen";
    // Points 12 and 14 of the gathered list are still alive, so the list is filtered and not
    // rebuilt, and 16 stays unseen.
    Estate().SetMapObject(10, nullptr);
    EXPECT_EQ(Numbers(Regions().GetRegions()), (std::vector<int>{2, 2})) << "a point gone from the model is left out";

    // Made again under their ids (a reloaded estate): the old points are all gone.
    PlaceRegionPoint(12, 3);
    // Replacing 14 removes the last of the gathered points. The next request reads the map afresh
    // and now finds 12, 14 and also 16, which gives 3, 4, 5.
    PlaceRegionPoint(14, 4);
    EXPECT_EQ(Numbers(Regions().GetRegions()), (std::vector<int>{3, 4, 5})) << "gathered again from the map";
    EXPECT_EQ(Regions().GetRegion(4), &RegionOf(std::dynamic_pointer_cast<UserMapObjectEstate>(Estate()[14])));
}

TEST_F(UserMapEstateRegionsComponentTest, ThePointReadsAndWritesItsCameraRegionAndShadow)
{
    // The reference outlives the temporary pointer returned by the helper because the map keeps
    // the object under id 10.
    UserMapEstateRegionComponent& region = RegionOf(PlaceRegionPoint(10, 3));
    EXPECT_TRUE(region.ShowShadow);
    ServerUserMapObject untouched;
    region.ToObject(untouched);
    EXPECT_FALSE(untouched.NeedShadow.has_value()) << "a shadow shown writes no key";
    EXPECT_EQ(untouched.Region, 3);

    Estate()[10]->Update(engine::json::FromText<ServerUserMapObject>(
        R"({"cam_x": 0.125, "cam_z": 0.375, "reg": 4, "need_shadow": false})").value());
    EXPECT_FALSE(region.ShowShadow);
    EXPECT_EQ(region.Region, 4);
    EXPECT_EQ(region.CameraZoom, 0.375f);
    // A fresh record is used for each write, so a key left unset by ToObject can be told from one
    // set earlier.
    ServerUserMapObject written;
    region.ToObject(written);
    EXPECT_EQ(written.NeedShadow, false);
    // 0.125 and 0.375 are exact in binary, so both are true ties at two decimals: 12.5 goes to the
    // even 12 and 37.5 to the even 38. The camera's Y was never given and stays absent.
    EXPECT_EQ(written.CameraPositionX, 0.12f) << "halves to even at 2 decimals";
    EXPECT_FALSE(written.CameraPositionY.has_value());
    EXPECT_EQ(written.CameraPositionZ, 0.38f);

    Estate()[10]->Update(engine::json::FromText<ServerUserMapObject>(R"({"reg": 0})").value());
    EXPECT_EQ(region.Region, 4) << "region 0 leaves it";
    EXPECT_FALSE(region.ShowShadow) << "an absent shadow key leaves it";
}

TEST_F(UserMapEstateRegionsComponentTest, TheLockPictureAndNameUseTheLocationsCatalogue)
{
    UserMapEstateRegionComponent& region = RegionOf(PlaceRegionPoint(10, 3));
    EXPECT_EQ(region.LockImagePath(), "img/estate2/regions/2000/3") << "the area id without location settings";
    // The point was made before this component was added, so the catalogue number is looked up
    // when asked for and not stored at creation.
    Estate().AddMapComponent<UserMapLocationStatic>().Catalog = 12;
    EXPECT_EQ(region.CatalogId(), 12);
    EXPECT_EQ(region.LockImagePath(), "img/estate2/regions/12/3");
    EXPECT_EQ(region.LocationName(), "estate_region_12_3") << "the key while no texts are loaded";
}

} // namespace
