#pragma once
// The HUD's offer panels by place; icon data names the ones it may show in.

#include <cstdint>

enum class OffersPanelType : std::int32_t {
    NotShow = 0,
    Left = 1,
    Right = 2,
    StoryLeft = 3,
    StoryRight = 4,
    TopRight = 5,
    StoryTopRight = 6,
    Energy = 7,
    EnergyDiscount = 8,
};
