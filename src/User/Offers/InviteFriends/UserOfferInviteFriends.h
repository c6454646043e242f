#pragma once
// The invite-friends offer of the inviting player: a reward for each friend
// who has joined and a threshold reward once enough have. Opening it shows one
// reward window per reward owed, then the invite window; the joined friends'
// profiles are fetched from the server to be shown, one fetch at a time.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BaseApiResponse;
class UserData;

class UserOfferInviteFriends : public UserOffer {
public:
    static constexpr std::string_view IMAGE = "bg";
    static constexpr std::string_view IMAGE_LEFT = "icn_FPlus";

    using UserOffer::UserOffer;

    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<ItemCount>> FriendReward;
    int Need = 0;
    int Progress = 0;
    // Joined friends whose reward is not claimed yet.
    std::vector<std::string> NewFriendsUids;
    // Profiles fetched so far, kept as long as the offer.
    std::map<std::string, std::shared_ptr<UserData>, std::less<>> FriendDatas;

    std::string ImgBack() const { return GetFilePath(std::string(IMAGE)); }
    std::string ImgLeft() const { return GetFilePath(std::string(IMAGE_LEFT)); }
    bool CanGetFriendReward() const { return !NewFriendsUids.empty(); }
    // An empty reward is one already taken.
    bool CanGetThresholdReward() const { return Reward && !Reward->empty() && Need > 0 && Progress >= Need; }
    // Lights the HUD button's alarm.
    bool CanGetAnyReward() const { return CanGetFriendReward() || CanGetThresholdReward(); }

    std::string ClassName() const override { return "UserOfferInviteFriends"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    void Update(const nlohmann::ordered_json& data) override;

    // Fetches the profiles of the new friends not cached yet.
    engine::Promise<void> CheckNewUserDatas();
    // The cached profile, else fetched; none when the server sends none.
    engine::Promise<std::shared_ptr<UserData>> GetUserDataForUid(const std::string& uid);
    // Waits for a fetch under way, then asks "nghbrs" for the ids not cached.
    engine::Promise<void> GetUserDataFromServer(std::vector<std::string> uids);
    // The claims resolve with the applied answer, or with none (nothing sent) once the offer is over.
    engine::Promise<std::shared_ptr<BaseApiResponse>> GetThresholdReward();
    engine::Promise<std::shared_ptr<BaseApiResponse>> GetFriendReward(const std::string& uid);
    // One reward window per new friend, one after another.
    engine::Promise<void> TryGetFriendsReward();
    // The threshold reward's window for as long as it is owed and claims go out.
    engine::Promise<void> TryGetThresholdReward();

    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // The rewards owed, then the invite window; a second opening meanwhile does nothing.
    void TryOpenWindow(bool queue, bool byUser, bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams);

private:
    engine::Promise<void> FriendsRewardFrom(std::shared_ptr<std::vector<std::string>> uids);
    void CacheFriends(const BaseApiResponse& answer, const std::vector<std::string>& uids);

    bool alreadyOpen = false;
    engine::Promise<void> getUserDataInProcess = engine::Promise<void>::Resolved();
};
