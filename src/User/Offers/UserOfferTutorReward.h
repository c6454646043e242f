#pragma once
// The reward for a finished tutorial ("tutor_reward"), taken in its own
// window with or without a watched advert. A reward that holds the pink
// island tree then leads the player to place it: the build shop opens on the
// stored entity and the player's character thinks about it.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string_view>
#include <vector>

class AdOptions;
struct BaseApiResponse;

class UserOfferTutorReward : public UserOffer {
public:
    static constexpr std::string_view IMAGE = "bg_training_reward";
    static constexpr std::string_view PINK_TREE = "frm_island_pinktree";
    static constexpr std::string_view HINT_TEXT = "offer_tutor_reward_text";
    static constexpr std::string_view HINT_ANIM = "alarm_1";
    static constexpr std::string_view END_ANIM = "stay_1";

    using UserOffer::UserOffer;

    std::vector<ItemCount> Reward;
    // The advert point of the advert variant; 0 without one.
    int AdvertId = 0;

    std::string ImgBack() const { return GetFilePath(std::string(IMAGE)); }
    bool IsAdPossible() const;
    // Takes the reward ("actionrwrs"), with the advert's keys when one was
    // watched; resolves with no answer and sends nothing once the offer is over.
    engine::Promise<std::shared_ptr<BaseApiResponse>> GetReward(const AdOptions* adOptions);
    // Leads the player to the pink tree when the reward holds it.
    void ShowTreeTutor();

    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    std::string ClassName() const override { return "UserOfferTutorReward"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }

private:
    bool HoldsPinkTree() const;
    void ShowHint();
    void EndHint();

    engine::CompositeDisposable _hintEnds;
};
