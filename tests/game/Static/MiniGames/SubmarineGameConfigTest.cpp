// The submarine run's configuration: its defaults, the settings file's keys
// with their conversions, independent clones and the player's upgrades.

#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineSettingsModel.h"
#include "Static/StaticDataReadException.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Wraps the given text as the data member of a settings section. The text must be a complete JSON
// object: "{}" gives a section that has data but no keys, which is a different case from a model
// built without any data.
SubmarineSettingsConfigModel Section(const std::string& data)
{
    return engine::json::FromJson<SubmarineSettingsConfigModel>(engine::json::Value::parse(R"({"data": )" + data + "}"));
}

// The player's upgrade levels as the player state hands them over.
struct Upgrades {
    // A plain struct with no base class: ApplyUserUpgrades works with whatever offers these
    // getters by name. Brace initialisation fills the levels in the order body, screw, catapult.
    std::shared_ptr<SubmarineElementLevel> Body, Screw, Catapult;

    std::shared_ptr<SubmarineElementLevel> GetUpgradeBody() const { return Body; }
    std::shared_ptr<SubmarineElementLevel> GetUpgradeScrew() const { return Screw; }
    std::shared_ptr<SubmarineElementLevel> GetUpgradeCatapult() const { return Catapult; }
    // There is no periscope level in these tests, so ApplyUserUpgrades runs with a null from this
    // getter, and the results checked below come from the other three.
    std::shared_ptr<SubmarineElementLevel> GetUpgradePeriscope() const { return nullptr; }
};

// The value is the one argument that varies. It acts as a percentage in ApplyUserUpgrades, so
// Level(20) stands for a change of one fifth.
std::shared_ptr<SubmarineElementLevel> Level(int value)
{
    return std::make_shared<SubmarineElementLevel>(2, nullptr, value, std::vector<ItemCount>{});
}

// Three forms of nothing are applied in turn: a null pointer, a section whose data has no keys and
// a model without data. None of them may throw or reset a field.
TEST(SubmarineGameConfigTest, ANewConfigHoldsTheDefaultsAndAnEmptySectionKeepsThem)
{
    SubmarineGameConfig config;
    config.Update(nullptr);
    auto empty = Section("{}");
    config.Update(&empty);
    SubmarineSettingsConfigModel withoutData;
    config.Update(&withoutData);

    EXPECT_FLOAT_EQ(config.Gravity, 0.28F);
    EXPECT_FLOAT_EQ(config.DefaultGravity, 0.28F);
    EXPECT_FLOAT_EQ(config.ScrollSpeed, 14.0F);
    EXPECT_FLOAT_EQ(config.TapStrength, 15.0F);
    EXPECT_FLOAT_EQ(config.DefaultTapStrength, 15.0F);
    EXPECT_FLOAT_EQ(config.CatapultStrength, 30.0F);
    EXPECT_EQ(config.Battery, 30);
    EXPECT_EQ(config.BoostRadius, 800);
    EXPECT_EQ(config.FishSpeedX, (std::vector<std::int32_t>{2, 5}));
    EXPECT_FLOAT_EQ(config.FishReduction, 65.0F);
    EXPECT_FLOAT_EQ(config.FishTime, 2.0F);
    EXPECT_EQ(config.GeyserStrength, 20);
    EXPECT_EQ(config.GeyserHeight, 1000);
    EXPECT_EQ(config.BatteryBonusCount, 1);
    EXPECT_EQ(config.BonusCount, 3);
    EXPECT_EQ(config.BonusSpeedY, (std::vector<std::int32_t>{4, 8}));
}

TEST(SubmarineGameConfigTest, ServerKeysOverwriteTheirFieldsConvertedAsTheyAreRead)
{
    SubmarineGameConfig config;
    auto section = Section(R"({"gravity": {"val": 0.3}, "scroll": {"val": "12.5"}, "catapult": {"val": 31.5},
        "battery": {"val": 20.5}, "boost_radius": {"val": "600"}, "fish_speed_x": {"val": "1:3:7"},
        "fish_time": {"val": 1.5}, "bonus_speed_y": {"val": "-2:6"}, "unknown": {"val": 1}})");
    config.Update(&section);
    EXPECT_FLOAT_EQ(config.Gravity, 0.3F);
    EXPECT_FLOAT_EQ(config.DefaultGravity, 0.3F) << "gravity sets both";
    EXPECT_FLOAT_EQ(config.ScrollSpeed, 12.5F) << "a number written as text";
    EXPECT_FLOAT_EQ(config.CatapultStrength, 31.5F) << "a real key keeps its fraction";
    EXPECT_EQ(config.Battery, 20) << "a whole-number key rounds halves to even";
    EXPECT_EQ(config.BoostRadius, 600);
    EXPECT_EQ(config.FishSpeedX, (std::vector<std::int32_t>{1, 3, 7}));
    EXPECT_FLOAT_EQ(config.FishTime, 1.5F);
    EXPECT_EQ(config.BonusSpeedY, (std::vector<std::int32_t>{-2, 6}));
    EXPECT_EQ(config.GeyserHeight, 1000) << "an absent key keeps its value";

    // Tap is pasted into the JSON as it stands, so a row that means text carries its own quotes.
    struct Case {
        const char* Tap;
        float Stored;
    };
    // Whatever the tap strength is given as, the default tap strength stays.
    const Case taps[] = {{"15.5", 16.0F}, {"14.5", 14.0F}, {"15.0", 15.0F}, {"\"17\"", 17.0F}, {"\"strong\"", 17.0F},
        {"null", 17.0F}, {"1e12", 17.0F}};
    // The rows run in order on the same config, and the later ones depend on it. Tap strength is
    // read as a whole number with halves going to even, so 15.5 gives 16 and 14.5 gives 14. The
    // text 17 then sets 17, and the last three rows, a word, a null and a number too large for 32
    // bits, leave that 17 in place.
    for (const auto& c : taps) {
        auto tap = Section(std::string(R"({"tap": {"val": )") + c.Tap + "}}");
        config.Update(&tap);
        EXPECT_FLOAT_EQ(config.TapStrength, c.Stored) << c.Tap;
        EXPECT_FLOAT_EQ(config.DefaultTapStrength, 15.0F) << c.Tap;
    }
}

// A range is stricter than a single number. A tap strength that cannot be read keeps its old
// value, but a range with an empty part, a fraction, letters or a part beyond 32 bits throws.
TEST(SubmarineGameConfigTest, ARangeThatIsNotWholeNumbersIsAFault)
{
    for (const char* range : {"2:", ":5", "2.5:4", "a:b", "", "99999999999:1"}) {
        // A fresh config for each range keeps one failed update from affecting the next.
        SubmarineGameConfig config;
        auto section = Section(std::string(R"({"fish_speed_x": {"val": ")") + range + "\"}}");
        EXPECT_THROW(config.Update(&section), StaticDataReadException) << range;
    }
}

// Upgrades are meant for a clone, because ApplyUserUpgrades changes the config it is called on and
// the shared one serves as the base for later clones.
TEST(SubmarineGameConfigTest, UpgradesScaleAClonedConfigAndLeaveTheOriginal)
{
    SubmarineGameConfig shared;
    auto clone = shared.Clone();
    clone->FishSpeedX.push_back(9);
    EXPECT_EQ(shared.FishSpeedX.size(), 2U) << "the clone's lists are its own";

    // Body lowers gravity and the other two raise their strength, by value percent: 0.28 * 0.90 =
    // 0.252, 15 * 1.20 = 18 and 30 * 1.50 = 45.
    clone->ApplyUserUpgrades(Upgrades{Level(10), Level(20), Level(50)});
    EXPECT_FLOAT_EQ(clone->Gravity, 0.252F);
    EXPECT_FLOAT_EQ(clone->TapStrength, 18.0F);
    EXPECT_FLOAT_EQ(clone->CatapultStrength, 45.0F);
    EXPECT_FLOAT_EQ(clone->DefaultGravity, 0.28F) << "taps push by the gravity before upgrades";
    EXPECT_FLOAT_EQ(shared.Gravity, 0.28F);
    EXPECT_FLOAT_EQ(shared.TapStrength, 15.0F);

    auto unchanged = shared.Clone();
    // A value of 0 is a factor of exactly 1, so the lowest levels leave the config as it was.
    unchanged->ApplyUserUpgrades(Upgrades{Level(0), Level(0), Level(0)});
    EXPECT_FLOAT_EQ(unchanged->Gravity, 0.28F);
    EXPECT_FLOAT_EQ(unchanged->CatapultStrength, 30.0F);
}

} // namespace
