#pragma once
// The salt that request signatures are made with; the development server reads
// the same setting. It is a secret shared with the server: never log it.

#include <string>
#include <string_view>

class SigningSettings {
public:
    static constexpr std::string_view DEFAULT_SALT = "farmdevsalt20261226";
    static constexpr const char* SALT_VARIABLE = "FARM_SIGNING_SALT";
    static constexpr std::size_t SALT_LENGTH = 19;

    // The build's salt, or the environment's when that is a valid salt; read once.
    static const std::string& Salt();
    // 19 lowercase letters and digits.
    static bool IsValidSalt(std::string_view salt);
};
