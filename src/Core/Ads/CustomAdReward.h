#pragma once
// The screen-side view of one advert point: whether a rewarded advert is
// ready for it, the items it gives and the text that announces them. The
// point's partner supplies the reward and text unless the feature gives its own.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserPartnersPoint;

class CustomAdReward {
public:
    // For an id above 0 whose rewarded advert is ready: the point's available
    // partner, the given reward or else the partner's, the given text or else
    // the partner's. Otherwise only the id; why is logged at debug level.
    static CustomAdReward Of(int advertId, std::optional<std::string> translKey = std::nullopt,
        std::optional<std::vector<std::string>> translArgs = std::nullopt,
        std::optional<std::vector<ItemCount>> reward = std::nullopt);

    bool HaveAd() const;
    // Some reward entry counts above 0 and an advert is ready.
    bool HaveAdReward() const;
    // The localised text; empty without a key.
    std::string GetItemsText() const;

    int AdvertId = -1;
    std::optional<std::vector<ItemCount>> Reward;
    std::shared_ptr<::UserPartnersPoint> UserPartnersPoint;

private:
    void TakeFromPartner(std::shared_ptr<::UserPartnersPoint> partner, std::optional<std::string> translKey,
        std::optional<std::vector<std::string>> translArgs, std::optional<std::vector<ItemCount>> reward);

    std::optional<std::string> _translKey;
    std::optional<std::vector<std::string>> _translArgs;
};
