#pragma once
// The PvP fair's settings ("fair.json", Game.Static.PVPOffer), read with
// plain keys; init builds the two prices from the crystal amounts.

#include "Static/Offers/PVPOfferAbstract.h"

class PVPOfferFair : public PVPOfferAbstract {
public:
    void init() override;
};

ENGINE_JSON_RECORD(PVPOfferFair);

template <>
struct MergeMembers<PVPOfferFair> {
    static constexpr std::string_view Name = "PVPOfferFair";
    static constexpr auto Members = MergeMembers<PVPOfferAbstract>::Members;
};
