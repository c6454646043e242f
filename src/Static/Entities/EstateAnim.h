#pragma once
// How an estate object hides, comes into view or answers a tap: the kind of
// animation and its length.

#include "engine/json/Mapper.h"

#include <string>
#include <string_view>

struct EstateAnim {
    static constexpr std::string_view ANIM_TYPE_NONE = "none";
    static constexpr std::string_view ANIM_TYPE_UP_HIDE = "up_hide";
    static constexpr std::string_view ANIM_TYPE_DOWN_SHOW = "down_show";
    static constexpr std::string_view ANIM_TYPE_UP_DOWN = "up_down";
    static constexpr std::string_view ANIM_TYPE_HIDE = "hide";
    static constexpr std::string_view ANIM_TYPE_SHOW = "show";
    static constexpr std::string_view ANIM_TYPE_BUBBLE = "bubble";

    std::string Type;
    // Seconds.
    float Time = 0.2f;

    bool operator==(const EstateAnim&) const = default;
};

ENGINE_JSON_RECORD(EstateAnim);
