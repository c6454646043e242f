#pragma once
// The submarine run's configuration: physics, items and bonuses, with the
// defaults a config starts from, the settings file's server keys over them and
// the player's upgrades over a run's own copy.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class SubmarineElementLevel;
struct SubmarineSettingsConfigModel;

class SubmarineGameConfig {
public:
    virtual ~SubmarineGameConfig() = default;

    // Overwrites the fields whose keys the section holds; nothing without the
    // section or its "data". Throws StaticDataReadException for a range that
    // is not whole numbers joined by ":".
    virtual void Update(const SubmarineSettingsConfigModel* config);
    virtual std::shared_ptr<SubmarineGameConfig> Clone() const;

    // Scales this config by the player's hull, screw and start levels (the
    // periscope plays no part here). Call it on a run's clone, never on the
    // shared config. `userSubmarineData` offers GetUpgradeBody, GetUpgradeScrew
    // and GetUpgradeCatapult, each giving a level.
    template <class UserSubmarineData>
    SubmarineGameConfig& ApplyUserUpgrades(const UserSubmarineData& userSubmarineData)
    {
        return ApplyUpgradeValues(ValueOf(userSubmarineData.GetUpgradeBody()),
            ValueOf(userSubmarineData.GetUpgradeScrew()), ValueOf(userSubmarineData.GetUpgradeCatapult()));
    }
    SubmarineGameConfig& ApplyUpgradeValues(std::int32_t hull, std::int32_t screw, std::int32_t start);

    // Whole numbers joined by ":"; throws StaticDataReadException for a piece
    // that is not one, the empty piece included.
    static std::vector<std::int32_t> ParseIntList(std::string_view text);

    float Gravity = 0.28F;
    float DefaultGravity = 0.28F;
    float ScrollSpeed = 14.0F;
    float TapStrength = 15.0F;
    float DefaultTapStrength = 15.0F;
    float CatapultStrength = 30.0F;
    std::int32_t Battery = 30;
    std::int32_t BoostRadius = 800;
    std::vector<std::int32_t> FishSpeedX{2, 5};
    float FishReduction = 65.0F;
    float FishTime = 2.0F;
    std::int32_t GeyserStrength = 20;
    std::int32_t GeyserHeight = 1000;
    std::int32_t BatteryBonusCount = 1;
    std::int32_t BonusCount = 3;
    std::vector<std::int32_t> BonusSpeedY{4, 8};

private:
    // The level's effect; accepts a level by pointer or by reference. The
    // player state always supplies a level, so a missing one counts as no effect.
    template <class Level>
    static std::int32_t ValueOf(const Level& level)
    {
        if constexpr (requires { level->Value(); }) {
            return level ? level->Value() : 0;
        } else {
            return level.Value();
        }
    }
};
