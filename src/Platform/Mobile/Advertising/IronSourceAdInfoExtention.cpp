/*
 * Builds a dictionary with the same twelve keys whatever the record holds, so readers find each of
 * them. The two revenue keys carry a number or null, the other ten a string that is empty when the
 * value is missing or not text.
 */
#include "Platform/Mobile/Advertising/IronSourceAdInfoExtention.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> AD_INFO_KEYS{"auctionId", "adUnit", "country", "ab", "segmentName",
    "adNetwork", "instanceName", "instanceId", "revenue", "precision", "lifetimeRevenue", "encryptedCPM"};

bool IsRevenueKey(std::string_view key) { return key == "revenue" || key == "lifetimeRevenue"; }

engine::json::Value AdInfoValue(const engine::json::Value& adInfo, std::string_view key)
{
    // The end() taken for a value that is not an object is never dereferenced, as both tests below
    // check is_object first.
    const auto found = adInfo.is_object() ? adInfo.find(std::string(key)) : adInfo.end();
    if (IsRevenueKey(key)) {
        const bool present = adInfo.is_object() && found != adInfo.end() && found->is_number();
        // A revenue sent as text, such as "0.02", counts as missing, and null keeps it apart from
        // a real zero.
        return present ? engine::json::Value(found->get<double>()) : engine::json::Value();
    }
    const bool present = adInfo.is_object() && found != adInfo.end() && found->is_string();
    return engine::json::Value(present ? found->get<std::string>() : std::string());
}

} // namespace

IronSourceAdInfoExtention::Params IronSourceAdInfoExtention::ToDictionary(const engine::json::Value& adInfo)
{
    Params dictionary;
    for (std::string_view key : AD_INFO_KEYS) {
        dictionary.insert_or_assign(std::string(key), AdInfoValue(adInfo, key));
    }
    return dictionary;
}
