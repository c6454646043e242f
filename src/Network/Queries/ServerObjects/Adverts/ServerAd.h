#pragma once
// One advert point of the player ("adverts", keyed by point id): when it can be
// used again, its views and the ticket it gives.

#include "Network/Queries/ServerObjects/Adverts/ServerAdPartner.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ServerAd {
    // Time from which the point can be used again.
    std::optional<int> Time;
    // Catalogue item id of the ticket the point gives.
    int ticket = 0;
    // Views used.
    std::optional<int> Count;
    // Most views.
    std::optional<int> Max;
    // A present list replaces the known partners.
    std::optional<std::vector<ServerAdPartner>> Partners;
    // One of the advert types below.
    std::string AdvertType;

    static constexpr std::string_view REWARD = "reward";
    static constexpr std::string_view INTERSTITIAL = "interstitial";
    static constexpr std::string_view OFFERWALL = "offerwall";
    static constexpr std::string_view BANNER = "banner";
    static constexpr std::string_view NATIVE_BANNER = "nbanner";
};

ENGINE_JSON_RECORD(ServerAd);
