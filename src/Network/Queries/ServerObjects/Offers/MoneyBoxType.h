#pragma once
// What a money box collects; sent as its number or its name.

#include "Utils/TolerantStringEnumConverter.h"

#include <array>

enum class MoneyBoxType { Crystals = 0, Coins = 1, Energy = 2 };

template <>
struct TolerantEnumMembers<MoneyBoxType> {
    static constexpr std::array<TolerantEnumMember<MoneyBoxType>, 3> Members{{
        {MoneyBoxType::Crystals, "Crystals"},
        {MoneyBoxType::Coins, "Coins"},
        {MoneyBoxType::Energy, "Energy"},
    }};
};
