/*
 * Overlays the settings file's keys on the run configuration, copies it for a run and scales the
 * copy by upgrade percentages. Update changes the shared object in place, so the usual order is
 * Update, then Clone, then the upgrades on the clone.
 */
#include "Static/MiniGames/SubmarineGameConfig.h"

#include "Static/MiniGames/SubmarineConfigReader.h"
#include "Static/MiniGames/SubmarineSettingsModel.h"
#include "Static/StaticDataReadException.h"
#include "Utils/Utils.h"

#include <charconv>
#include <string>

void SubmarineGameConfig::Update(const SubmarineSettingsConfigModel* config)
{
    if (config == nullptr || !config->Data) {
        return;
    }
    SubmarineConfigReader reader(*config->Data);
    reader.Real("gravity", Gravity);
    // Reads the same key a second time so that DefaultGravity keeps the unscaled value once
    // upgrades change Gravity.
    reader.Real("gravity", DefaultGravity);
    reader.Real("scroll", ScrollSpeed);
    reader.Whole("tap", TapStrength);
    reader.Real("catapult", CatapultStrength);
    reader.Whole("battery", Battery);
    reader.Whole("boost_radius", BoostRadius);
    reader.Range("fish_speed_x", FishSpeedX);
    reader.Real("fish_reduction", FishReduction);
    reader.Real("fish_time", FishTime);
    reader.Whole("geyser_strength", GeyserStrength);
    reader.Whole("geyser_height", GeyserHeight);
    reader.Whole("battery_bonus_count", BatteryBonusCount);
    reader.Whole("bonus_count", BonusCount);
    reader.Range("bonus_speed_y", BonusSpeedY);
}

std::shared_ptr<SubmarineGameConfig> SubmarineGameConfig::Clone() const
{
    // Copies as this exact class, so a derived config with fields of its own has to override
    // Clone.
    return std::make_shared<SubmarineGameConfig>(*this);
}

SubmarineGameConfig& SubmarineGameConfig::ApplyUpgradeValues(std::int32_t hull, std::int32_t screw, std::int32_t start)
{
    // The negative divisor makes hull lower gravity: 10 turns 0.28 into 0.252. The other two rise:
    // screw 20 turns a tap of 15 into 18. Each call scales the current values, so a second call
    // compounds the first.
    Gravity = Gravity + (Gravity * static_cast<float>(hull)) / -100.0F;
    TapStrength = TapStrength + (TapStrength * static_cast<float>(screw)) / 100.0F;
    CatapultStrength = CatapultStrength + (CatapultStrength * static_cast<float>(start)) / 100.0F;
    return *this;
}

std::vector<std::int32_t> SubmarineGameConfig::ParseIntList(std::string_view text)
{
    std::vector<std::int32_t> numbers;
    for (auto piece : Utils::Split(text, ':')) {
        std::int32_t number = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The end check rejects trailing characters: "2x" parses as 2 but stops before the x. A
        // number too large for 32 bits sets the error.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            throw StaticDataReadException("\"" + std::string(text) + "\" is not whole numbers joined by \":\"");
        }
        numbers.push_back(number);
    }
    return numbers;
}
