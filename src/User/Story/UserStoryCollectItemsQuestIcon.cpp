/*
 * Decides when the collect-items icon is shown, creates it and opens its window. Each call locks
 * the weak pointer to the group anew, so a group that has gone simply hides the icon and makes a
 * tap do nothing.
 */
#include "User/Story/UserStoryCollectItemsQuestIcon.h"

#include "Game.h"
#include "UI/General/StoryCollectItemsQuestIcon.h"
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Story/UserStoryCollectItemsQuest.h"

#include <string>

UserStoryCollectItemsQuestIcon::UserStoryCollectItemsQuestIcon(std::weak_ptr<::UserStoryCollectItemsQuest> quest)
    : _quest(std::move(quest))
{
}

bool UserStoryCollectItemsQuestIcon::IsAvailable() const
{
    // The locked pointer keeps the group alive until all the checks are through.
    const auto quest = _quest.lock();
    return quest != nullptr && quest->IsAvailable() && quest->IsStarted && !quest->IsComplete();
}

engine::Promise<OfferIcon*> UserStoryCollectItemsQuestIcon::GetIcon()
{
    // shared_from_this needs this object to be held by a shared_ptr already, as OnStart does with
    // make_shared; otherwise it throws.
    return OfferIconTemplate::Create<StoryCollectItemsQuestIcon>(std::string(ICON_TEMPLATE), shared_from_this());
}

void UserStoryCollectItemsQuestIcon::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    WindowsController* windows = Game::Windows();
    const auto quest = _quest.lock();
    if (windows != nullptr && quest != nullptr) {
        StoryQuestCollectItemsWindow::Of(*windows, quest);
    }
}
