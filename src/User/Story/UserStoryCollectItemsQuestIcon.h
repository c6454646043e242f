#pragma once
// The HUD icon data of a story location's collect-items quest, on the left
// story panel, while the group is available, started and not complete. It
// shows no time; the icon it is bound to draws the quest's state. The group
// owns it; it only looks back at the group, which may go first.

#include "User/Offers/IOfferIconTimerData.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

class UserStoryCollectItemsQuest;

class UserStoryCollectItemsQuestIcon : public IOfferIconTimerData,
                                       public std::enable_shared_from_this<UserStoryCollectItemsQuestIcon> {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/QuestsCollectIcon";

    explicit UserStoryCollectItemsQuestIcon(std::weak_ptr<::UserStoryCollectItemsQuest> quest);

    // None once the group is gone.
    std::shared_ptr<::UserStoryCollectItemsQuest> UserStoryCollectItemsQuest() const { return _quest.lock(); }

    std::string TimeLeftString() const override { return {}; }
    // Never ends, so the offers tick never retires it.
    std::int64_t TimeLeft() const override { return std::numeric_limits<std::int64_t>::max(); }
    void SetPanelType(OffersPanelType panelType) { _panelType = panelType; }
    OffersPanelType MainPanelType() const override { return _panelType; }
    std::vector<OffersPanelType> PanelTypes() const override { return {_panelType}; }
    int SortIndex() const override { return 1; }
    bool IsAvailable() const override;
    bool NeedShowIcon() const override { return IsAvailable(); }
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 0.8f}; }
    // The collect-items quest icon bound to this data; rejected without its template.
    engine::Promise<OfferIcon*> GetIcon() override;
    void OnAdd() override {}
    void OnRemove() override {}
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    bool HideFromPanel() const override { return false; }
    bool IsGroup() const override { return false; }
    std::optional<GroupOfferData> Group() const override { return std::nullopt; }
    std::string ToString() const override { return "UserStoryCollectItemsQuestIcon"; }

private:
    std::weak_ptr<::UserStoryCollectItemsQuest> _quest;
    OffersPanelType _panelType = OffersPanelType::StoryLeft;
};
