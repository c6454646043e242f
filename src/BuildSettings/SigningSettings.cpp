/*
 * Reads the salt on first use and then hands out a reference to that one stored string.
 */
#include "BuildSettings/SigningSettings.h"

#include "BuildSettings/BuildOverride.h"

const std::string& SigningSettings::Salt()
{
    static const std::string salt = BuildOverride::Read(SALT_VARIABLE, DEFAULT_SALT, IsValidSalt);
    return salt;
}

bool SigningSettings::IsValidSalt(std::string_view salt)
{
    return BuildOverride::IsLowerAlnum(salt, SALT_LENGTH);
}
