/*
 * Creates a row per achievement group from a template loaded in Attach, and keeps handles to the
 * rows so that their progress can be refreshed together. Attach has to come before Init, which
 * needs the template and the content node.
 */
#include "UI/Screens/Achievements/AchievementGroupsListView.h"

#include "UI/Screens/Achievements/AchievementGroupView.h"
#include "UI/Screens/Achievements/AchievementsLayout.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

AchievementGroupsListView& AchievementGroupsListView::Attach(engine::GameObject& root)
{
    auto& list = root.AddComponent<AchievementGroupsListView>();
    list.Content = TrainLayout::Node(root, "Content");
    // Scrolling needs both the scroll node and the content; if either is missing, scrollRect stays
    // empty and Init skips its platform setting.
    if (engine::GameObject* scroll = TrainLayout::Node(root, "scrollRect"); scroll != nullptr && list.Content) {
        list.scrollRect = &AchievementsLayout::VerticalList(*scroll, *list.Content, 10);
    }
    list.row = WindowTemplates::Load("Windows/AchievementGroupView", AchievementGroupView::Attach);
    list.txtAllGroups = TrainLayout::Text(root, "txtAllGroups");
    return list;
}

// Rows are appended and earlier ones are not cleared, so a second call would list the groups
// twice.
void AchievementGroupsListView::Init(const std::vector<UserAchievementGroup*>& groups, AchievementsScreen& screen)
{
    if (txtAllGroups) {
        txtAllGroups->SetText(Utils::Localize("achievements_all_groups"));
    }
    for (UserAchievementGroup* group : groups) {
        // Without a template or content the list stays empty, though the heading is still set.
        if (!row || !Content) {
            break;
        }
        if (auto* view = row->Instantiate(Content.Get()).GetComponent<AchievementGroupView>()) {
            view->Init(group, screen);
            _groupList.emplace_back(view);
        }
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        Util::SetPlatformSetting(*scroll);
    }
}

void AchievementGroupsListView::UpdateProgress()
{
    for (const auto& view : _groupList) {
        // A row destroyed since Init leaves an empty handle, which is skipped.
        if (view) {
            view->UpdateProgress();
        }
    }
}
