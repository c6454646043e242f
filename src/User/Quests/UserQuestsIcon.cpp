/*
 * Gives the HUD its icon for a quest set and decides which window a tap opens. The set is reached
 * through a weak pointer, so once it is gone the icon simply becomes unavailable.
 */
#include "User/Quests/UserQuestsIcon.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/Screens/Estate/EstateQuestsScreen.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Quests/UserQuestsAbstract.h"


#include <limits>
#include <stdexcept>

UserQuestsIcon::UserQuestsIcon(std::weak_ptr<::UserQuestsAbstract> quests) : _quests(std::move(quests)) {}

// The largest value stands for no time limit.
std::int64_t UserQuestsIcon::TimeLeft() const { return std::numeric_limits<std::int64_t>::max(); }

bool UserQuestsIcon::IsAvailable() const
{
    // The locked pointer keeps the set alive while it is being asked.
    const auto quests = UserQuests();
    return quests != nullptr && quests->HasQuestsToShow();
}

engine::Promise<OfferIcon*> UserQuestsIcon::GetIcon()
{
    const std::string path(ICON_TEMPLATE);
    QuestsIcon* icon = OfferIconTemplate::Instantiate<QuestsIcon>(path);
    if (icon == nullptr) {
        return engine::Promise<OfferIcon*>::Rejected(std::make_exception_ptr(std::runtime_error("No quests icon " + path)));
    }
    // An icon made after the map has loaded plays the set's news at once.
    const MapBase* map = Game::Map();
    // False while the map or the game is still loading, and also without a map.
    const bool mapReady = map != nullptr && map->FinishedLoadingPromise.IsResolved() && Game::IsLoaded.Value();
    icon->SetData(shared_from_this(), mapReady);
    return engine::Promise<OfferIcon*>::Resolved(icon);
}

void UserQuestsIcon::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    WindowsController* windows = Game::Windows();
    const MapBase* map = Game::Map();
    const bool estate = map != nullptr && map->IsEstate();
    // The estate comes first and returns early, so the missing-window warning below does not apply
    // to it.
    if (windows != nullptr && estate) {
        // The carousel opens later, once the screen is free, or not at all.
        EstateQuestsScreen::Of(*windows);
        return;
    }
    const AbstractWindow* opened = nullptr;
    if (windows != nullptr) {
        // A single quest opens on its details, unless its reward waits: that is taken on the list.
        const QuestsScreen::QuestsList quests = QuestsScreen::GetQuestsList();
        // One open quest gives its details; one completed quest with its reward untaken gives the
        // list. None, or two and more, also give the list.
        const bool single = quests.size() == 1 && (!quests.front()->IsCompleted() || quests.front()->GotReward());
        opened = single ? WindowsControllerExtension::OpenQuestInfo(*windows, *quests.front())
                        : WindowsControllerExtension::OpenQuestsScreen(*windows);
    }
    // Also reached when there is no windows controller, as `opened` then stays null.
    if (opened == nullptr) {
        GameLogger::warning("[Offers] No window QuestsScreen for the quests");
    }
}
