#pragma once
// The invited player's welcome ("frnd2"): a reward and who sent the invitation.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class BaseApiResponse;
class UserData;

class UserOfferInviteFriendsSalute : public UserOffer {
public:
    using UserOffer::UserOffer;

    std::vector<ItemCount> Reward;
    // The inviting player, not cached among the known players.
    std::shared_ptr<UserData> Friend;

    std::string ClassName() const override { return "UserOfferInviteFriendsSalute"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    void Update(const nlohmann::ordered_json& data) override;
    // Resolves with the applied answer, or with none (nothing sent) once the offer is over.
    engine::Promise<std::shared_ptr<BaseApiResponse>> GetReward();
    // The welcome window; its take button does not wait for the server's answer.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
};
