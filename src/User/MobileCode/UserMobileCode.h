#pragma once
// The code, with its expiry, that the server issues for linking this account on
// another device. Only the current player has one.

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <cstdint>
#include <optional>
#include <string>

class UserMobileCode {
public:
    // The empty text until the server sends a code.
    std::string Code;

    // Seconds until the code expires on the game clock; 0 once it has, never below.
    std::int64_t TimeLeft() const;

    // From the player record's "pkey": a code sent replaces the held one, and an
    // expiry sent (a moment, not a duration) replaces the held one; none changes nothing.
    void Update(const std::optional<ServerUser::MobileCodeData>& data);

private:
    // Unix seconds on the game clock.
    std::int64_t _time = 0;
};
