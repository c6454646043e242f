/*
 * Turns the state of one task into the look of its reward: podium, lock, check mark, help button
 * and picture. A derived class calls BindFields on the template copy, stores its task and then
 * calls Setup, since the texts, the path and the task are all read through its virtual methods.
 * SetState can be called again by itself when the task changes.
 */
#include "UI/Screens/Offers/MetaRewardItem.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/Meta6/Meta6WindowPageMain.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void MetaRewardItem::BindFields()
{
    engine::GameObject& root = GetGameObject();
    itemIcon = WindowLayout::ImageAt(root, "itemIcon");
    lockIcon = WindowLayout::Node(root, "lockIcon");
    checkIcon = WindowLayout::Node(root, "checkIcon");
    lockedPodium = WindowLayout::Node(root, "lockedPodium");
    unlockedPodium = WindowLayout::Node(root, "unlockedPodium");
    helpButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "helpButton"));
}

void MetaRewardItem::Setup()
{
    SetState();
    if (BasicButton* help = helpButton.Get()) {
        // The hint text is fetched once here; a later SetState switches the button but leaves the
        // text alone.
        Meta6WindowPageMain::SetupRewardHint(help->GetGameObject(), HintLocale(), HINT_MAX_WIDTH);
    }
}

void MetaRewardItem::SetState()
{
    const UserStoryOfferAbstractTask* task = ShownTask();
    const bool complete = task != nullptr && task->IsComplete();
    // No task counts as locked. An active task has the open podium and keeps its help button but
    // has no check mark; a complete one has the check mark and loses the help button.
    const bool unlocked = complete || (task != nullptr && task->IsActive());
    WindowLayout::SetActive(lockedPodium, !unlocked);
    WindowLayout::SetActive(lockIcon, !unlocked);
    WindowLayout::SetActive(unlockedPodium, unlocked);
    WindowLayout::SetActive(checkIcon, complete);
    WindowLayout::SetActive(helpButton ? &helpButton->GetGameObject() : nullptr, !complete);
    LoadIcon();
}

void MetaRewardItem::LoadIcon()
{
    // Skipped without a task, because the path and name come from the derived class and describe
    // that task.
    if (engine::Image* icon = itemIcon.Get(); icon != nullptr && ShownTask() != nullptr) {
        // A reward without its picture is named by the reward's own name.
        const std::string path = IconPath();
        IconPlacer::LoadOrStandIn(icon, path, IconStandIn::SpriteOf(REWARD_STAND_IN_KIND, ItemName(), path)).Done();
    }
}
