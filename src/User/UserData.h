#pragma once
// The root of a player's state. For now it holds the registration record the
// request envelope and the log uploads read.

#include "User/UserRegisterData.h"

#include <memory>
#include <string>

class UserData {
public:
    std::shared_ptr<UserRegisterData> RegisterData;

    // The player's uid; empty without a registration record or uid.
    std::string Uid() const;
};
