#pragma once
// One advert partner of a player's advert point: which network serves the
// point, whether the server allows it now, and the reward it announces.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractMobileAdvertising;
class UserAdPoint;
struct ServerAdPartner;

class UserPartnersPoint {
public:
    static std::shared_ptr<UserPartnersPoint> Of(const ServerAdPartner& record, UserAdPoint& owner);

    // The advertising layer holds a network under PartnerName.
    bool HasPartner() const;
    // That network; null without one (or without an advertising layer).
    AbstractMobileAdvertising* Partner() const;
    // Each needs the server's permission and a started network of that name.
    bool IsRewardAvailable() const;
    bool IsInterstitialAvailable() const;
    bool IsOfferwallAvailable() const;
    bool IsBannerPossible() const;
    bool IsNativeBannerPosible() const;
    bool HaveServerReward() const { return RewardItems && !RewardItems->empty(); }
    // The localised reward text; empty without a key.
    std::string YouGotItemsText() const;

    // The partner's own point id at the server.
    int ServerPoint = 0;
    std::string PartnerName;
    bool ServAvailable = false;
    UserAdPoint* Owner = nullptr;
    // Empty when the server names no reward; absent when the reward has no items.
    std::optional<std::vector<ItemCount>> RewardItems = std::vector<ItemCount>{};
    std::string YouGotItemsTextKey;
    std::vector<std::string> YouGotItemsTextArgs;

private:
    // The network when the server allows it and it has started.
    AbstractMobileAdvertising* ReadyPartner() const;
    // That network has the advert of the kind ready.
    bool ReadyWith(bool (*loaded)(const AbstractMobileAdvertising&)) const;
};
