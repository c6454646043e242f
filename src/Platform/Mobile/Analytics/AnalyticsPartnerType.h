/*
 * Numbers the analytics partners and gives each a name for log messages.
 */
#pragma once
// The analytics partners the server's events may name.

#include <string_view>

enum class AnalyticsPartnerType { AppsFlayer = 0, Facebook = 1, Firebase = 2, Adjust = 3, China = 4 };

constexpr std::string_view AnalyticsPartnerTypeName(AnalyticsPartnerType type)
{
    switch (type) {
    case AnalyticsPartnerType::AppsFlayer: return "AppsFlayer";
    case AnalyticsPartnerType::Facebook: return "Facebook";
    case AnalyticsPartnerType::Firebase: return "Firebase";
    case AnalyticsPartnerType::Adjust: return "Adjust";
    case AnalyticsPartnerType::China: return "China";
    }
    // Reached only by a number cast to the enum that matches no enumerator, since each one has its
    // case.
    return "Unknown";
}
