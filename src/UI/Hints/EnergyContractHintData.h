#pragma once
// What an energy contract's hint shows.

#include <string>

struct EnergyContractHintData {
    std::string title;
    std::string desc;
};
