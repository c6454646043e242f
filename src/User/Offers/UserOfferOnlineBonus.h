#pragma once
// The online bonus: a chain of reward boxes opened by time spent online. The
// offer's clock and records are not built yet; the statuses and the progress of
// the current box are set by whoever makes the offer.

#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferOnlineBonusTask.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

class UserOfferOnlineBonus : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconOnlineBonus";

    explicit UserOfferOnlineBonus(int id = 0) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferOnlineBonus"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;

    // Each box's status: "active" reached and not opened, "end" opened, else closed.
    std::vector<std::string> TaskStatuses;
    // 0 to 1: how far the current box has come.
    float Progress = 0.0f;

    float CurrentProgress() const { return std::clamp(Progress, 0.0f, 1.0f); }
    bool IsAllComplete() const
    {
        return std::all_of(TaskStatuses.begin(), TaskStatuses.end(), [](const auto& s) { return s == "end"; });
    }
    bool AnyTaskActive() const
    {
        return std::any_of(TaskStatuses.begin(), TaskStatuses.end(), [](const auto& s) { return s == "active"; });
    }
    // The last reached box not yet opened, else the first box not opened; none when all are.
    std::optional<UserOfferOnlineBonusTask> LastActiveTask() const;
};
