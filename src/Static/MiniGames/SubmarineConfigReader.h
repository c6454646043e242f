#pragma once
// Reads the submarine config's values by server key: numbers, or numbers
// written as text. A key that is missing leaves its field alone; one whose
// value cannot be read is logged and leaves it alone too.

#include "Static/MiniGames/SubmarineSettingsModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SubmarineConfigReader {
public:
    explicit SubmarineConfigReader(const engine::json::OrderedMap<std::string, ConfigValueModel>& data) : _data(data) {}

    void Real(std::string_view key, float& field) const;
    // Rounded to the nearest whole number, halves to even.
    template <class Field>
    void Whole(std::string_view key, Field& field) const
    {
        if (auto number = WholeOf(key)) {
            field = static_cast<Field>(*number);
        }
    }
    // Whole numbers joined by ":"; throws StaticDataReadException for a text that is not.
    void Range(std::string_view key, std::vector<std::int32_t>& field) const;

private:
    const engine::json::Value* Find(std::string_view key) const;
    std::optional<std::int32_t> WholeOf(std::string_view key) const;

    const engine::json::OrderedMap<std::string, ConfigValueModel>& _data;
};
