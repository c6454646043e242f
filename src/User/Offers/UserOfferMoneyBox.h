#pragma once
// A money box: gameplay drops crystals, coins or energy into it up to its
// capacity, and the player buys what it holds. Near its end it shows a
// countdown; once expired it refreshes instead of leaving the HUD.

#include "Network/Queries/ServerObjects/Offers/MoneyBoxType.h"
#include "Network/Queries/ServerObjects/Offers/TriggerType.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <optional>

class UserOfferMoneyBox : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMoneyBox";

    // The player's box of that kind takes its portion for the trigger;
    // nothing without such a box. The portions by trigger come with the
    // boxes' drop rules, so until then a box found takes nothing.
    static void TriggerDrop(MoneyBoxType boxType, TriggerType trigger,
        std::optional<engine::Vector3> startPosition = std::nullopt, std::optional<int> count = std::nullopt);

    using UserOffer::UserOffer;

    MoneyBoxType BoxType = MoneyBoxType::Crystals;
    // The amount in the box.
    engine::ReactiveProperty<int> Count{0};
    // Capacity at the current threshold.
    int MaxCount = 0;
    // The refresh countdown runs.
    engine::ReactiveProperty<bool> NeedTimeLeft{false};
    bool IsRefresh = false;
    // Catalogue id of the item the box collects; none until a record names it.
    std::optional<int> ItemId;

    bool IsFull() const { return Count.Value() >= MaxCount; }
    void Update(const nlohmann::ordered_json& data) override;
    bool NeedShowIcon() const override;
    std::string ClassName() const override { return "UserOfferMoneyBox"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    // Restarts an expired box, once until the server answers: the player's
    // collected item goes and the server is asked to refresh the offer.
    void Refresh();

private:
    bool _needShow = true;
    // Offer time left below which the countdown shows.
    std::int64_t _resetTime = 0;
};
