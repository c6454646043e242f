/*
 * Draws the details of one achievement group and keeps its stars, number and bar in step with the
 * player's progress. Attach finds the nodes; Init redraws the award and the star positions only
 * when the group changes, then ends in ProgressUpdate, which the screen also calls alone after a
 * prize. Ranks are paired with holders and stars by index, through one shared helper.
 */
#include "UI/Screens/Achievements/AchievementSelectedGroupInfoView.h"

#include "Static/Achievements/AchievementGroup.h"
#include "Static/Entities/Entity.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Achievements/UserAchievementGroup.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace {

// The group's ranks in catalogue order, at most as many as there are stars.
template <class Each>
void ForStarRanks(const UserAchievementGroup& group, std::size_t stars, Each each)
{
    // With five ranks and three stars the callback runs for indexes 0, 1 and 2 and stops; with two
    // ranks it runs twice, and the third star is left as the caller set it.
    std::size_t index = 0;
    for (const auto& [id, rank] : group.Group->Ranks) {
        if (index >= stars) {
            return;
        }
        each(index++, rank);
    }
}

} // namespace

AchievementSelectedGroupInfoView& AchievementSelectedGroupInfoView::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<AchievementSelectedGroupInfoView>();
    if (engine::GameObject* icon = TrainLayout::Node(root, "rewardIcon")) {
        view.rewardIcon = &engine::RectTransform::Ensure(*icon);
    }
    view.rewardTitle = TrainLayout::Text(root, "rewardTitle");
    view.rewardName = TrainLayout::Text(root, "rewardName");
    view.progressTitle = TrainLayout::Text(root, "progressTitle");
    view.whatToDo = TrainLayout::Text(root, "whatToDo");
    view.selectGroup = TrainLayout::Text(root, "selectGroup");
    view.progressValue = TrainLayout::Text(root, "progressValue");
    view.progressSlider = HudContent::AddDisplaySlider(TrainLayout::Node(root, "progressSlider"));
    // Child order counts here: the position in these vectors is later used as the rank's index.
    for (engine::GameObject* holder : TrainLayout::Children(root, "ThreeStarsHolders")) {
        view.ThreeStarsHolders.emplace_back(&engine::RectTransform::Ensure(*holder));
        if (engine::GameObject* star = holder->Find("star")) {
            auto& toggle = star->AddComponent<engine::Toggle>();
            if (engine::GameObject* on = star->Find("on")) {
                toggle.SetGraphic(on->GetComponent<engine::Image>());
            }
            view.ThreeStars.emplace_back(&toggle);
        }
    }
    return view;
}

void AchievementSelectedGroupInfoView::Init(UserAchievementGroup* group)
{
    // Groups are compared by address. Repeating the same group skips the icon and star work and
    // refreshes only the progress; null forgets the group, so the next one is drawn in full even
    // if it is the same as before.
    if (group != lastGrp) {
        lastGrp = group;
        if (group != nullptr) {
            DrawBuilding(*group);
            PlaceStars(*group);
        }
    }
    ProgressUpdate(group);
}

void AchievementSelectedGroupInfoView::DrawBuilding(const UserAchievementGroup& group)
{
    if (engine::RectTransform* icon = rewardIcon.Get()) {
        // The new icon goes inside this slot, so the former group's one is removed first. A group
        // without an entity leaves the slot empty and the name blank.
        for (engine::GameObject* child : icon->GetGameObject().Children()) {
            engine::Object::Destroy(child);
        }
        if (group.Group->Entity != nullptr) {
            IconPlacer::InstantiateEntityIconInsideRect(*icon, group.Group->Entity.get(), 1, 5).Done();
        }
    }
    const std::pair<engine::Text*, std::string> texts[] = {{rewardTitle.Get(), Utils::Localize("award_title")},
        {rewardName.Get(), group.Group->Entity != nullptr ? group.Group->Entity->Name() : std::string()},
        {progressTitle.Get(), Utils::Localize("progress")}, {whatToDo.Get(), Utils::Localize("achieve_desc")},
        {selectGroup.Get(), Utils::Localize("achieve_group_select")}};
    for (const auto& [field, text] : texts) {
        if (field != nullptr) {
            field->SetText(text);
        }
    }
}

void AchievementSelectedGroupInfoView::PlaceStars(const UserAchievementGroup& group)
{
    const int maximum = group.MaxProgress();
    // A star with no rank of its own would stand on the bar for nothing.
    for (const auto& holder : ThreeStarsHolders) {
        if (holder) {
            holder->GetGameObject().SetActive(false);
        }
    }
    // Positions are shares of the highest count: with a maximum of 200, ranks at 20, 100 and 200
    // stand at 0.1, 0.5 and 1 of the width.
    ForStarRanks(group, ThreeStarsHolders.size(), [this, maximum](std::size_t i, const AchievementGroupRank& rank) {
        engine::RectTransform* holder = ThreeStarsHolders[i].Get();
        if (holder == nullptr) {
            return;
        }
        holder->GetGameObject().SetActive(true);
        // A group without a highest count puts its stars at the start instead of dividing by zero.
        const float share = maximum > 0 ? static_cast<float>(rank.Count) / static_cast<float>(maximum) : 0.0f;
        // Equal minimum and maximum anchors with no offset pin the holder to one point of its
        // parent, so it keeps its share when the bar's width changes.
        holder->SetAnchorMin({share, 0});
        holder->SetAnchorMax({share, 0});
        holder->SetAnchoredPosition({0, 0});
    });
}

void AchievementSelectedGroupInfoView::ProgressUpdate(UserAchievementGroup* group)
{
    if (group == nullptr) {
        return;
    }
    const int progress = group->Progress();
    const int maximum = group->MaxProgress();
    // Reaching a count exactly is enough: progress 100 against ranks 20, 100 and 200 lights the
    // first two stars. The quiet setter keeps this redraw from looking like a tap to listeners.
    ForStarRanks(*group, ThreeStars.size(), [this, progress](std::size_t i, const AchievementGroupRank& rank) {
        if (engine::Toggle* star = ThreeStars[i].Get()) {
            star->SetIsOnWithoutNotify(progress >= rank.Count);
        }
    });
    if (progressValue) {
        progressValue->SetText(std::to_string(progress) + "/" + std::to_string(maximum));
    }
    if (engine::Slider* slider = progressSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(maximum));
        slider->SetValueWithoutNotify(static_cast<float>(progress));
    }
}
