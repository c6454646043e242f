#pragma once
// The size of an advert banner, as the settings record and the banner view name it.

#include "engine/json/EnumNameConverter.h"

#include <array>

enum class AdSizeType : int {
    Standard = 0,
    SmartBanner = 1,
    AnchoredAdaptive = 2,
    Mrec = 3,
};

template <>
struct engine::json::EnumNames<AdSizeType> {
    static constexpr std::array<EnumName<AdSizeType>, 4> Names{{
        {AdSizeType::Standard, "Standard"},
        {AdSizeType::SmartBanner, "SmartBanner"},
        {AdSizeType::AnchoredAdaptive, "AnchoredAdaptive"},
        {AdSizeType::Mrec, "Mrec"},
    }};
};
