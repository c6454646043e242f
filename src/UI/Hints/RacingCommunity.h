#pragma once
// What a community hint shows of a racing community.

#include <string>

struct RacingCommunity {
    int Id = 0;
    std::string Name;
};
