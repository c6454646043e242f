#pragma once
// The player's credentials as the server knows them.

#include <optional>
#include <string>

class UserRegisterData {
public:
    std::optional<std::string> Uid;
    std::optional<std::string> AuthKey;
};
