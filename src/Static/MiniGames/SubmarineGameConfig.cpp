#include "Static/MiniGames/SubmarineGameConfig.h"

#include "Static/MiniGames/SubmarineSettingsModel.h"
#include "Static/StaticDataReadException.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr const char* ConfigTag = "[SubmarineGameConfig] ";

// A number, or a number written as text.
std::optional<double> RealOf(const engine::json::Value& value)
{
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double number = 0.0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(number)) {
            return number;
        }
    }
    return std::nullopt;
}

void ConfigWarn(std::string_view key, const engine::json::Value& value)
{
    engine::Log::Write(engine::LogLevel::Warning,
        std::string(ConfigTag) + "\"" + std::string(key) + "\" keeps its value: unreadable " + value.dump());
}

class ConfigReader {
public:
    explicit ConfigReader(const engine::json::OrderedMap<std::string, ConfigValueModel>& data) : _data(data) {}

    void Real(std::string_view key, float& field) const
    {
        if (const auto* value = Find(key)) {
            if (auto number = RealOf(*value)) {
                field = static_cast<float>(*number);
            } else {
                ConfigWarn(key, *value);
            }
        }
    }

    // Rounded to the nearest whole number, halves to even.
    template <class Field>
    void Whole(std::string_view key, Field& field) const
    {
        if (const auto* value = Find(key)) {
            auto number = RealOf(*value);
            double rounded = number ? std::nearbyint(*number) : 0.0;
            if (number && rounded >= std::numeric_limits<std::int32_t>::min() &&
                rounded <= std::numeric_limits<std::int32_t>::max()) {
                field = static_cast<Field>(static_cast<std::int32_t>(rounded));
            } else {
                ConfigWarn(key, *value);
            }
        }
    }

    void Range(std::string_view key, std::vector<std::int32_t>& field) const
    {
        if (const auto* value = Find(key)) {
            if (value->is_string()) {
                field = SubmarineGameConfig::ParseIntList(value->get_ref<const std::string&>());
            } else {
                ConfigWarn(key, *value);
            }
        }
    }

private:
    const engine::json::Value* Find(std::string_view key) const
    {
        auto found = _data.find(std::string(key));
        if (found == _data.end() || !found->second.Value) {
            return nullptr;
        }
        return &*found->second.Value;
    }

    const engine::json::OrderedMap<std::string, ConfigValueModel>& _data;
};

} // namespace

void SubmarineGameConfig::Update(const SubmarineSettingsConfigModel* config)
{
    if (config == nullptr || !config->Data) {
        return;
    }
    ConfigReader reader(*config->Data);
    reader.Real("gravity", Gravity);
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
    return std::make_shared<SubmarineGameConfig>(*this);
}

SubmarineGameConfig& SubmarineGameConfig::ApplyUpgradeValues(std::int32_t hull, std::int32_t screw, std::int32_t start)
{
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
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            throw StaticDataReadException("\"" + std::string(text) + "\" is not whole numbers joined by \":\"");
        }
        numbers.push_back(number);
    }
    return numbers;
}
