/*
 * Binds an icon to quest data and derives what it shows from the quest's current state. SetData
 * stores the data through the base, subscribes to finished item drops and refreshes once; each
 * later drop runs the same refresh. UpdateState keeps no result of its own, it reads the quest
 * again each time and switches the icon's node, the done mark and the alarm panel. Both
 * subscriptions capture this object, so OnDestroy disposes them before the base cleans up.
 */
#include "UI/General/StoryCollectItemsQuestIcon.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/OffersController.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Replaces the base's creation: the click goes to the offers controller as queued, by the user, not from the bank.
void StoryCollectItemsQuestIcon::Awake()
{
    if (arrow && startPos) {
        arrow->SetPosition(startPos->Position());
    }
    if (button) {
        _buttonClick = button->onClick().Subscribe([this](engine::Unit) {
            if (OffersController* controller = OffersController::OfHud()) {
                controller->onIconClick(Data(), true, true, false);
            }
        });
    }
}

void StoryCollectItemsQuestIcon::OnDestroy()
{
    _buttonClick.Dispose();
    _dropFinished.Dispose();
    OfferIcon::OnDestroy();
}

void StoryCollectItemsQuestIcon::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(std::move(data));
    // Dropping the old subscription first keeps it to one however often data is set, and leaves
    // none when there is no user or no item store.
    _dropFinished.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _dropFinished = Game::User->Items->OnDropFinishEvent.Subscribe([this](const ItemCount&) { UpdateState(); });
    }
    UpdateState();
}

void StoryCollectItemsQuestIcon::UpdateState()
{
    // The cast gives null for missing data and for data of another kind; the quest is then null
    // too and the icon hides.
    const auto* icon = dynamic_cast<const UserStoryCollectItemsQuestIcon*>(Data());
    const auto quest = icon != nullptr ? icon->UserStoryCollectItemsQuest() : nullptr;
    const bool available = quest != nullptr && quest->IsAvailable();
    const bool done = quest != nullptr && quest->IsAllTasksCompleted();
    bool alarm = available && done;
    // A single finished task is enough for the alarm: with three tasks, one of them complete and
    // its reward waiting, done is false but alarm is true.
    if (quest != nullptr && !alarm) {
        const auto completed = quest->CompletedTaskQuests();
        alarm = std::any_of(completed.begin(), completed.end(), [](const auto& task) { return task->CanGetReward(); });
    }
    GetGameObject().SetActive(available);
    if (questsHasDone) {
        questsHasDone->GetGameObject().SetActive(done);
    }
    if (alarmPanel) {
        alarmPanel->SetActive(alarm);
    }
}
