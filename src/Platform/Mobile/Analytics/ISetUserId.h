#pragma once
// A partner that is told the player's uid.

#include <string>

class ISetUserId {
public:
    virtual ~ISetUserId() = default;

    virtual void SetUserId(const std::string& uid) = 0;
};
