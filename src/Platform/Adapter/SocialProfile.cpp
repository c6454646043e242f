/*
 * Joins the profile's fields into one line, leaving out Currency.
 */
#include "Platform/Adapter/SocialProfile.h"

std::string SocialProfile::ToString() const
{
    return Uid + "; fn:" + FirstName + "; ln:" + LastName + "; avatar:" + Avatar + "; email:" + Email;
}
