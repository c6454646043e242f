#pragma once
// The kinds of shared button templates.

#include <string_view>

enum class ButtonPrefab {
    GreenSquareButtonWithText = 0,
    GreenSquareButtonWithIconAndText = 1,
    RedSquareButtonWithText = 2,
    RedSquareButtonWithIconAndText = 3
};

// The kind's name; "Unknown" for any other value.
std::string_view ToString(ButtonPrefab kind);
