#pragma once
// One reward box of the online bonus: it opens once the player's online time
// passes its mark and is taken, with or without a watched advert, through the
// items-received window.

#include "UI/Screens/OnlineBonus/IOnlineBonusOffer.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

class UserOfferOnlineBonus;
struct ServerOfferOnlineBonusTask;

class UserOfferOnlineBonusTask : public IOnlineBonusOffer::Task {
public:
    static constexpr std::string_view ACTIVE = "active";
    static constexpr std::string_view END = "end";

    UserOfferOnlineBonusTask(int id, int advertId, UserOfferOnlineBonus* userOffer);

    // The owning offer; it outlives its boxes.
    UserOfferOnlineBonus* UserOffer;
    int AdvertId;
    std::optional<std::vector<ItemCount>> AdvertReward;
    std::optional<std::string> AdvertTextKey;
    std::optional<std::vector<std::string>> AdvertTextArgs;

    bool IsCompleted() const { return IsComplete(); }
    bool IsClosed() const { return !IsActive() && !IsComplete(); }
    bool IsLast() const;

    // Every key the record holds overwrites its field.
    void Update(const ServerOfferOnlineBonusTask& record);
    void SetActive() { Status = std::string(ACTIVE); }
    void SetOpened() override { Status = std::string(END); }
    // Shows the box's reward and claims it ("actionrwrs" with "task"); resolved
    // once the window has closed and the claim's answer has been applied.
    engine::Promise<void> GetReward() override;
};
