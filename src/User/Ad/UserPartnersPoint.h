#pragma once
// One advert partner of a player's advert point: which network serves the
// point, whether the server allows it now, and the reward it announces.

#include "Static/Items/ItemCount.h"

#include <optional>
#include <string>
#include <vector>

class AbstractMobileAdvertising;

class UserPartnersPoint {
public:
    // The advertising layer holds a network under PartnerName.
    bool HasPartner() const;
    // That network; null without one (or without an advertising layer).
    AbstractMobileAdvertising* Partner() const;
    // The server allows the partner, its network has started and has a rewarded advert loaded.
    bool IsRewardAvailable() const;

    // The partner's own point id at the server.
    int ServerPoint = 0;
    std::string PartnerName;
    bool ServAvailable = false;
    // Empty when the server names no reward; absent when the reward has no items.
    std::optional<std::vector<ItemCount>> RewardItems = std::vector<ItemCount>{};
    std::string YouGotItemsTextKey;
    std::vector<std::string> YouGotItemsTextArgs;
};
