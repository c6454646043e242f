#pragma once
// The player's achievements: all groups with every achievement, or one group
// with its carousel, details and achievements, switched by two side tabs. A
// waiting prize is taken through the reward window; a prize that levels the
// group's building first closes the screen and flies the camera to it.

#include "UI/Screens/Achievements/AchievementIcons.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

#include <string_view>
#include <vector>

namespace engine {
class Text;
} // namespace engine
class AchievementGroupSelector;
class AchievementGroupsListView;
class AchievementSelectedGroupInfoView;
class AchievementsListView;
class ButtonText;
class ButtonTextIcon;
class UserAchievementGroup;
class UserAchievementRank;
class UserAchievements;
class WindowsController;

class AchievementsScreen : public AbstractWindow {
public:
    static constexpr std::string_view LOCK_KEY = "Achievements";
    static constexpr float FLIGHT_ZOOM = 1.5f;
    static constexpr float FLIGHT_TIME = 2.0f;
    static constexpr float BUILDING_SHOW_TIME = 2.0f;
    static constexpr float RETURN_TIME = 1.0f;

    // Opens over no other window; null when the window cannot open.
    static AchievementsScreen* Of();
    static AchievementsScreen* Of(WindowsController& windows);

    void Init() {}
    // None selects all groups.
    void SetGroup(UserAchievementGroup* group);
    void SideButtonsRefresh();
    void UpdateGotReward();
    // Takes the rank's prize; true when the flow closed the screen.
    engine::Promise<bool> OnGetRewardCallback(UserAchievementRank& rank);
    void Close() override;

    std::vector<UserAchievementGroup*> AllGroups() const;
    // The group selected last, else the player's first.
    UserAchievementGroup* LastGroup();
    const ::AchievementIcons& Icons() const { return AchievementIcons; }

    // None shows all groups.
    engine::ReactiveProperty<UserAchievementGroup*> Group{nullptr};
    bool NativeBannerShowed = false;

    engine::Handle<engine::Text> achievements_title;
    engine::Handle<AchievementsListView> achievementsList;
    engine::Handle<AchievementSelectedGroupInfoView> selectedGroupInfo;
    engine::Handle<AchievementGroupSelector> groupSelector;
    engine::Handle<AchievementGroupsListView> achievementsGroupsList;
    engine::Handle<ButtonText> allGroupsTab;
    engine::Handle<ButtonTextIcon> lastGroupsTab;
    float activeWidth = 230;
    float inactiveWidth = 190;
    ::AchievementIcons AchievementIcons;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // Binds the template's nodes; in AchievementsScreen.Template.cpp.
    void BindLayout();
    void OnGroup(UserAchievementGroup* group);
    static UserAchievements* PlayerAchievements();
    static engine::Promise<bool> RewardStep(UserAchievementRank& rank, bool closed, WindowsController* windows);
    engine::Promise<bool> ShowBuildingPrize(UserAchievementRank& rank);

    UserAchievementGroup* _lastGroup = nullptr;
    engine::CompositeDisposable _subscriptions;
};
