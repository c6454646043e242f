#pragma once
// The flower event: numbered weeks of numbered days, each day a task that
// may be set on a story island. It stays available after its time until the
// server removes it, and its icon stands in the left panels.

#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FlowerPers;
class MapBase;

class UserOfferFlowers : public UserOfferDynamicContent {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconFlowers";

    using UserOfferDynamicContent::UserOfferDynamicContent;

    // Some day of some week has its task on that island.
    bool ContainIsland(int islandId) const;
    // Days whose task is finished or has reached its count.
    int GetCountCompletedOrCanGetRewardDays() const;
    // Some day has reached its count and waits for its reward.
    bool HaveAnyRewardToTake() const;
    // Weeks whose every known day is finished.
    int CompletedWeeksCount() const;
    // The weeks in order, each with its known days in order.
    std::vector<UserOfferFlowersWeek> Weeks() const;
    // The host of this event on the map, standing at its place; none for a type without a host.
    FlowerPers* CreatePers(MapBase& map) const;
    // The event's window is not built yet: asking for it is logged.
    virtual void TryToShowWindow(bool queued);
    engine::Promise<OfferIcon*> GetIcon() override;

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferFlowers"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    bool IsAvailable() const override { return !Removed(); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<OffersPanelType> PanelTypes() const override { return {MainPanelType(), OffersPanelType::StoryLeft}; }

private:
    struct DayState {
        int Progress = 0;
        int Count = 0;
        bool End = false;
        // The island of the day's task; a day without one has none.
        std::optional<int> Island;

        bool CanGetReward() const { return !End && Count > 0 && Progress >= Count; }
    };

    // Each day's state, by week and day.
    std::map<std::pair<int, int>, DayState> _days;
};
