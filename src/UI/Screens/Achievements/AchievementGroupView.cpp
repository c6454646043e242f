/*
 * Fills a list row from its achievement group and turns a tap into a selection by writing the
 * group to the screen's Group value. The row does not track progress itself: the text changes only
 * when Init or UpdateProgress runs.
 */
#include "UI/Screens/Achievements/AchievementGroupView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Achievements/AchievementIcons.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Achievements/UserAchievementGroup.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void AchievementGroupView::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<AchievementGroupView>();
    row.btn = TrainLayout::PlainButton(root, "btn");
    row.groupName = TrainLayout::Text(root, "groupName");
    row.groupProgress = TrainLayout::Text(root, "groupProgress");
    row.groupIcon = TrainLayout::Image(root, "groupIcon");
}

void AchievementGroupView::Init(UserAchievementGroup* group, AchievementsScreen& screen)
{
    // Dropping the old click first lets a row be given another group without a tap still selecting
    // the previous one, and leaves a hidden row with no subscription.
    _click.Dispose();
    _group = group;
    GetGameObject().SetActive(group != nullptr);
    if (group == nullptr) {
        return;
    }
    if (BasicButton* button = btn.Get()) {
        engine::Handle<AchievementsScreen> owner(&screen);
        // The screen is held by handle and checked at the tap, while the group is a plain pointer
        // that must stay valid as long as this subscription.
        _click = button->onClick().Subscribe([owner, group](const engine::Unit&) {
            PlaySoundClickBookmark();
            if (owner) {
                owner->Group.SetValue(group);
            }
        });
    }
    if (groupName) {
        groupName->SetText(group->Name());
    }
    UpdateProgress();
    screen.Icons().Apply(group, groupIcon.Get());
}

void AchievementGroupView::UpdateProgress()
{
    // A group at 3 of 10 passes "3/10" as the single argument of the localized text. Before Init,
    // or after Init with null, nothing happens.
    if (_group != nullptr && groupProgress) {
        groupProgress->SetText(Utils::Localize("progress_value",
            {std::to_string(_group->Progress()) + "/" + std::to_string(_group->MaxProgress())}));
    }
}

void AchievementGroupView::PlaySoundClickBookmark()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
}

void AchievementGroupView::OnDestroy() { _click.Dispose(); }
