// The scale and extra depth a map object keeps in its record: how records set
// them and how they are written back.

#include "game/User/Map/MapFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

namespace {

class UserMapObjectLookComponentsTest : public test::MapFixture {
protected:
    // Makes a new bench on each call, so a test keeps the pointer to follow one object through
    // several records.
    std::shared_ptr<UserMapObject> Bench() { return std::make_shared<UserMapObject>(5, EntityOf(BENCH), &Farm()); }
    static ServerUserMapObject Record(const std::string& text)
    {
        // Text that does not parse counts as an empty record, the same as {}.
        return engine::json::FromText<ServerUserMapObject>(text).value_or(ServerUserMapObject{});
    }
};

} // namespace

TEST_F(UserMapObjectLookComponentsTest, AScaleIsResetByARecordWithoutItAndWrittenOnlyAwayFromOne)
{
    auto bench = Bench();
    auto& scale = bench->AddUserMapComponent<UserMapObjectScaleComponent>();
    bench->Update(Record(R"({"scale":1.5})"));
    EXPECT_FLOAT_EQ(scale.Scale, 1.5f);
    EXPECT_EQ(bench->GetObjectData(), std::optional<std::string>(R"({"scale":1.5})"));

    // Scale 1 is the default and is left out when writing; with nothing else to write, the object
    // has no data at all rather than an empty {}.
    bench->Update(Record("{}"));
    EXPECT_FLOAT_EQ(scale.Scale, 1.0f) << "a record without it resets it";
    EXPECT_EQ(bench->GetObjectData(), std::nullopt);
}

TEST_F(UserMapObjectLookComponentsTest, ADepthComesWithTheFirstRecordThatCarriesItAndIsWrittenToThreeDecimals)
{
    auto bench = Bench();
    bench->Update(Record("{}"));
    EXPECT_FALSE(bench->HasUserMapComponent<UserMapObjectZIndexComponent>());

    // The key itself brings the component, which the empty record before did not.
    bench->Update(Record(R"({"z_index":0.12345})"));
    auto* depth = bench->GetUserMapComponent<UserMapObjectZIndexComponent>();
    ASSERT_NE(depth, nullptr);
    EXPECT_FLOAT_EQ(depth->ZIndex.Value(), 0.12345f);
    // Rounding happens on writing only: the component keeps 0.12345 while the text gets 0.123.
    EXPECT_EQ(bench->GetObjectData(), std::optional<std::string>(R"({"z_index":0.123})"));

    bench->Update(Record("{}"));
    EXPECT_FLOAT_EQ(depth->ZIndex.Value(), 0.12345f) << "only a record that carries it changes it";
    // Unlike the scale, a depth is not reset by a missing key; setting it to 0 takes it out of the
    // written data.
    depth->SetZIndex(0.0f);
    EXPECT_EQ(bench->GetObjectData(), std::nullopt);
}
