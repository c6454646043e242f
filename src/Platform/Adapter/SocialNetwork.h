#pragma once
// The social-network or store adapter in use. For now it holds the adapter's
// code that every game command sends as "sn" ("gmr", "apple", "gpg", ...).

#include <optional>
#include <string>

class SocialNetwork {
public:
    std::optional<std::string> Network;
};
