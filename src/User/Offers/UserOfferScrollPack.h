#pragma once
// The scroll pack ("pack"): once its time is out it asks the server for a new
// set of packs, once per end time and only on the player's home farm.

#include "User/Offers/UserOfferScrollBase.h"

class UserOfferScrollPack : public UserOfferScrollBase {
public:
    static constexpr std::string_view TYPE = "pack";

    using UserOfferScrollBase::UserOfferScrollBase;

    // A refresh went out for the current end time.
    bool WasRefreshSend = false;

    std::string ClassName() const override { return "UserOfferScrollPack"; }
    std::string bankRef() const override { return "scroll_pack_"; }
    bool NeedShowIcon() const override;
    void Update(const nlohmann::ordered_json& data) override;
    void OnRemove() override;
    engine::Promise<void> Refresh() override;
    bool NeedRefresh() const override;
};
