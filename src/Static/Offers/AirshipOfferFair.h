#pragma once
// The airship fair's settings ("fair2.json", Game.Static.AirshipOffer), where
// every value comes wrapped as {"val": n}; a missing key or "val" reads 0. The
// prices are built at once, while BuyMoney2 and ForceMoney2 stay 0.

#include "Static/Offers/PVPOfferAbstract.h"

#include "engine/json/Value.h"

class AirshipOfferFair : public PVPOfferAbstract {
public:
    AirshipOfferFair() = default;
    // Throws StaticDataReadException (logged) when a value is not a number.
    explicit AirshipOfferFair(const engine::json::Value& tree);
};

template <>
struct MergeMembers<AirshipOfferFair> {
    static constexpr std::string_view Name = "AirshipOfferFair";
    static constexpr auto Members = MergeMembers<PVPOfferAbstract>::Members;
};
