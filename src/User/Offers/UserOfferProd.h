#pragma once
// A production task: make a number of one item before the offer ends, then
// claim its reward once (items and often a decoration). The server counts the
// progress; the offer may also sell one real-money pack beside the task.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;

class UserOfferProd : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconProd";

    using UserOffer::UserOffer;

    // The item to produce and the target count.
    ItemCount NeedItemCount;
    std::vector<ItemCount> RewardItems;
    // Dropped after the claim when it is a decoration reward.
    std::shared_ptr<::Entity> Entity;
    // What the pack gives.
    std::optional<::EntityCount> EntityCount;
    // Produced so far, as the server counts it.
    int Progress = 0;
    // Progress already shown to the player; -1 until the first record.
    int LastProgress = -1;

    int MaxProgress() const { return NeedItemCount.Count; }
    bool CanGetReward() const { return !_querySend && Progress >= MaxProgress(); }
    bool NeedRightPanel() const { return BankItem != nullptr && !CanGetReward(); }
    std::string RightPanelTitle() const { return RightText("offer_right_title_"); }
    std::string RightHintTitle() const { return RightText("offer_right_hint_"); }
    void UpdateLastProgress() { LastProgress = Progress; }

    // A reached target keeps the offer after its end until the reward is claimed.
    bool IsAvailable() const override { return UserOffer::IsAvailable() || CanGetReward(); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    std::string bankRef() const override { return "prod_offer_"; }
    std::string ClassName() const override { return "UserOfferProd"; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // Bought, the pack's entity is shown and dropped when its window closes.
    void BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError) override;

    // Claims the reward once; a failed claim is not retried until a reload.
    void GetReward();

private:
    // The localised prefix and the text key when the localisation has it, else the offer id.
    std::string RightText(std::string_view prefix) const;
    void OnRewardShown() const;
    // The pack just bought, its entity dropped once its window closes.
    void ShowBoughtPack() const;

    bool _querySend = false;
};
