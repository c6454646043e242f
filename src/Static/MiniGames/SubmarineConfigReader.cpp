/*
 * Looks up config values by key and writes a field only once its value has been converted. Numbers
 * go through one shared conversion that also takes text, while ranges take text alone. A missing
 * key passes silently and an unreadable value is logged, so in both cases the default already in
 * the field stands.
 */
#include "Static/MiniGames/SubmarineConfigReader.h"

#include "Static/MiniGames/SubmarineGameConfig.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr const char* ConfigTag = "[SubmarineGameConfig] ";

// A number, or a number written as text.
std::optional<double> ConfigRealOf(const engine::json::Value& value)
{
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double number = 0.0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be consumed: "2.5" is read, while "2.5x", " 2.5" and an empty text
        // are not. The finite check is needed because from_chars also accepts "inf" and "nan".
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

} // namespace

void SubmarineConfigReader::Real(std::string_view key, float& field) const
{
    if (const auto* value = Find(key)) {
        if (auto number = ConfigRealOf(*value)) {
            field = static_cast<float>(*number);
        } else {
            ConfigWarn(key, *value);
        }
    }
}

std::optional<std::int32_t> SubmarineConfigReader::WholeOf(std::string_view key) const
{
    const auto* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    auto number = ConfigRealOf(*value);
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double rounded = number ? std::nearbyint(*number) : 0.0;
    // The range is tested on the double, before the cast, since converting a value outside 32 bits
    // is undefined. A number out of range is logged like an unreadable one.
    if (number && rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(rounded);
    }
    ConfigWarn(key, *value);
    return std::nullopt;
}

void SubmarineConfigReader::Range(std::string_view key, std::vector<std::int32_t>& field) const
{
    if (const auto* value = Find(key)) {
        if (value->is_string()) {
            // If the parse throws, the assignment is never reached and the field keeps its old
            // list.
            field = SubmarineGameConfig::ParseIntList(value->get_ref<const std::string&>());
        } else {
            ConfigWarn(key, *value);
        }
    }
}

const engine::json::Value* SubmarineConfigReader::Find(std::string_view key) const
{
    auto found = _data.find(std::string(key));
    // An entry without a value counts as a missing key, so it causes no warning.
    if (found == _data.end() || !found->second.Value) {
        return nullptr;
    }
    // Points into the map the reader refers to, so that map must outlive the reader and stay
    // unchanged while the pointer is used.
    return &*found->second.Value;
}
