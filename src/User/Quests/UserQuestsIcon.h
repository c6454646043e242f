#pragma once
// The HUD icon data of a quest set: shown while the set has quests to show,
// never timed out, on one panel of its own. The set owns it; it only looks back
// at the set, which may go first.

#include "User/Offers/IOfferIconTimerData.h"

#include <memory>
#include <string_view>

class UserQuestsAbstract;

class UserQuestsIcon : public IOfferIconTimerData, public std::enable_shared_from_this<UserQuestsIcon> {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/QuestsIcon";

    explicit UserQuestsIcon(std::weak_ptr<::UserQuestsAbstract> quests);

    // The quest set; none once it is gone.
    std::shared_ptr<::UserQuestsAbstract> UserQuests() const { return _quests.lock(); }
    void SetPanelType(OffersPanelType panelType) { _panelType = panelType; }

    std::string TimeLeftString() const override { return {}; }
    std::int64_t TimeLeft() const override;
    OffersPanelType MainPanelType() const override { return _panelType; }
    std::vector<OffersPanelType> PanelTypes() const override { return {_panelType}; }
    int SortIndex() const override { return 1; }
    bool IsAvailable() const override;
    bool NeedShowIcon() const override { return IsAvailable(); }
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 0.8f}; }
    // The quests icon, told to play its news when the map and the game have loaded.
    engine::Promise<OfferIcon*> GetIcon() override;
    void OnAdd() override {}
    void OnRemove() override {}
    // The estate's quests screen on an estate; else a single quest whose reward
    // does not wait on its details, or the quest list.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    bool HideFromPanel() const override { return false; }
    bool IsGroup() const override { return false; }
    std::optional<GroupOfferData> Group() const override { return std::nullopt; }
    std::string ToString() const override { return "UserQuestsIcon"; }

private:
    std::weak_ptr<::UserQuestsAbstract> _quests;
    OffersPanelType _panelType = OffersPanelType::Left;
};
