#include "User/Story/UserStoryCollectItemsQuestIcon.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Story/UserStoryCollectItemsQuest.h"

#include <stdexcept>

UserStoryCollectItemsQuestIcon::UserStoryCollectItemsQuestIcon(std::weak_ptr<::UserStoryCollectItemsQuest> quest)
    : _quest(std::move(quest))
{
}

bool UserStoryCollectItemsQuestIcon::IsAvailable() const
{
    const auto quest = _quest.lock();
    return quest != nullptr && quest->IsAvailable() && quest->IsStarted && !quest->IsComplete();
}

engine::Promise<OfferIcon*> UserStoryCollectItemsQuestIcon::GetIcon()
{
    GameLogger::warning("[UserStoryCollectItemsQuestIcon] The collect-items quest icon has no template");
    return engine::Promise<OfferIcon*>::Rejected(
        std::make_exception_ptr(std::runtime_error("no collect-items quest icon template")));
}

void UserStoryCollectItemsQuestIcon::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    WindowsController* windows = Game::Windows();
    const auto quest = _quest.lock();
    if (windows != nullptr && quest != nullptr) {
        StoryQuestCollectItemsWindow::Of(*windows, quest);
    }
}
