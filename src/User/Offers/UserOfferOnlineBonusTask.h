#pragma once
// One reward box of the online bonus as the tutorials read it: its number,
// from 1 in the chain's order, and its status.

#include <string>

class UserOfferOnlineBonusTask {
public:
    int Id = 0;
    std::string Status;

    bool IsActive() const { return Status == "active"; }
};
