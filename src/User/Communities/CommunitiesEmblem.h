#pragma once
// A community's emblem: a background and an icon, each a picture and a colour
// from a small palette. Its text form "back:backColour:icon:iconColour" is what
// the records and the create and edit commands carry.

#include "engine/core/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CommunitiesEmblem {
public:
    static constexpr std::string_view BACK_PREFIX = "back_";
    static constexpr std::string_view ICON_PREFIX = "icon_";
    static const std::array<int, 21> backArr;
    static const std::array<int, 12> iconArr;
    static const std::array<engine::Color, 7> Colors;
    static const std::array<std::string_view, 12> RANDOM_EMBLEMS;

    CommunitiesEmblem() = default;
    // Throws std::invalid_argument for a malformed text.
    explicit CommunitiesEmblem(std::optional<std::string_view> text);

    std::int32_t BackId = 0;
    std::int32_t BackColor = 0;
    std::int32_t IconId = 0;
    std::int32_t IconColor = 0;

    // No text leaves the emblem as it is; fewer than four parts, or a part that
    // is not a decimal integer, throws std::invalid_argument and changes nothing.
    void SetData(std::optional<std::string_view> text);
    std::string GetServerData() const;
    void CopyFrom(const CommunitiesEmblem& other) { SetData(other.GetServerData()); }
    CommunitiesEmblem Clone() const { return CommunitiesEmblem(GetServerData()); }

    std::string BackPath() const { return GetBackPath(BACK_PREFIX, BackId); }
    std::string IconPath() const { return GetBackPath(ICON_PREFIX, IconId); }
    static std::string GetBackPath(std::string_view prefix, int id);

    engine::Color BackColorValue() const { return ColorAt(BackColor); }
    engine::Color IconColorValue() const { return ColorAt(IconColor); }
    // An index out of the palette shows its first colour.
    static engine::Color ColorAt(int index);

    static CommunitiesEmblem GetRandom();
};
