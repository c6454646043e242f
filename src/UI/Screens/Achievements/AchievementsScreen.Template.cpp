// The achievements screen's fields found by name in its template
// ("Windows/AchievementsScreen"); the group icons are the images under "AchievementIcons".

#include "UI/Screens/Achievements/AchievementsScreen.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Achievements/AchievementGroupSelector.h"
#include "UI/Screens/Achievements/AchievementGroupsListView.h"
#include "UI/Screens/Achievements/AchievementSelectedGroupInfoView.h"
#include "UI/Screens/Achievements/AchievementsListView.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

// Fills the screen's handles from its node tree, attaching the child views to their nodes on the
// way. OnAwake calls it first because the texts, fills and subscriptions there use these handles.
// A part whose node is absent keeps an empty handle, and the code that draws it tests for that.
void AchievementsScreen::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    achievements_title = TrainLayout::Text(root, "achievements_title");
    if (engine::GameObject* list = TrainLayout::Node(root, "achievementsList")) {
        achievementsList = &AchievementsListView::Attach(*list);
    }
    if (engine::GameObject* info = TrainLayout::Node(root, "selectedGroupInfo")) {
        selectedGroupInfo = &AchievementSelectedGroupInfoView::Attach(*info);
    }
    if (engine::GameObject* selector = TrainLayout::Node(root, "groupSelector")) {
        groupSelector = &AchievementGroupSelector::Attach(*selector);
    }
    if (engine::GameObject* groups = TrainLayout::Node(root, "achievementsGroupsList")) {
        achievementsGroupsList = &AchievementGroupsListView::Attach(*groups);
    }
    allGroupsTab = TrainLayout::TextButton(root, "allGroupsTab");
    lastGroupsTab = TrainLayout::TextIconButton(root, "lastGroupsTab");
    // A missing table is accepted: Bind then leaves the map empty and lookups find no picture.
    AchievementIcons.Bind(TrainLayout::Node(root, "AchievementIcons"));
    // The close wiring is handed the same subscription set that OnDestroy disposes of.
    TrainLayout::WireClose(*this, _subscriptions);
}
