#pragma once
// The HUD icon data of a story location's collect-items quest, on the left
// story panel. It shows no time; the icon it is bound to draws the quest's state.

#include "User/Offers/IOfferIconTimerData.h"

#include <cstdint>
#include <limits>
#include <memory>

class UserStoryCollectItemsQuest;

class UserStoryCollectItemsQuestIcon : public IOfferIconTimerData {
public:
    explicit UserStoryCollectItemsQuestIcon(std::shared_ptr<::UserStoryCollectItemsQuest> quest);

    const std::shared_ptr<::UserStoryCollectItemsQuest>& UserStoryCollectItemsQuest() const { return _quest; }

    std::string TimeLeftString() const override { return {}; }
    // Never ends, so the offers tick never retires it.
    std::int64_t TimeLeft() const override { return std::numeric_limits<std::int64_t>::max(); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::StoryLeft; }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::StoryLeft}; }
    int SortIndex() const override { return 0; }
    bool IsAvailable() const override;
    bool NeedShowIcon() const override { return IsAvailable(); }
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 1.0f}; }
    // The icon's template is not part of this build: a logged refusal.
    engine::Promise<OfferIcon*> GetIcon() override;
    void OnAdd() override {}
    void OnRemove() override {}
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    bool HideFromPanel() const override { return false; }
    bool IsGroup() const override { return false; }
    std::string ToString() const override { return "UserStoryCollectItemsQuestIcon"; }

private:
    std::shared_ptr<::UserStoryCollectItemsQuest> _quest;
};
