#pragma once
// The Hawaii party tutorial's steps: flags of one saved 16-bit value.

#include <cstdint>

enum class HawaiiTutorStep : std::uint16_t {
    Init = 1,
    Guest1 = 2,
    Guest2 = 4,
    Guest2Complete = 8,
    TutorAfterGuests = 16,
    MainGuest = 32,
    BattlePass = 64,
    Dress1 = 128,
    Dress2 = 256,
    PremiumBuy = 512,
    LeaderBoard = 1024,
};
