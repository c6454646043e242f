#pragma once
// The no-ads offer ("iad"): the bank position that removes interstitial
// adverts, named by its record's "pos", and items the player may take for
// free. Its icon waits for the store's product data.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <string_view>
#include <vector>

class UserOfferInterstitial : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconNoAds";

    explicit UserOfferInterstitial(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferInterstitial"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::TopRight; }
    std::vector<OffersPanelType> PanelTypes() const override
    {
        return {OffersPanelType::TopRight, OffersPanelType::StoryTopRight};
    }
    engine::Promise<OfferIcon*> GetIcon() override;
    bool WaitForProductLoad() const override { return true; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // Claims the free items with the input locked; resolves, once the answer
    // is applied, with what it dropped.
    engine::Promise<std::vector<ItemCount>> GetReward();

    std::vector<ItemCount> freeItems;
};
