#include "User/Quests/UserQuestsIcon.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Quests/UserQuestsAbstract.h"

#include <limits>
#include <stdexcept>

UserQuestsIcon::UserQuestsIcon(std::weak_ptr<::UserQuestsAbstract> quests) : _quests(std::move(quests)) {}

std::int64_t UserQuestsIcon::TimeLeft() const { return std::numeric_limits<std::int64_t>::max(); }

bool UserQuestsIcon::IsAvailable() const
{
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
    icon->SetData(shared_from_this(), Game::Map() != nullptr && Game::IsLoaded.Value());
    return engine::Promise<OfferIcon*>::Resolved(icon);
}

void UserQuestsIcon::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    const MapBase* map = Game::Map();
    const bool estate = map != nullptr && map->IsEstate();
    const std::string name = estate ? "EstateQuestsScreen" : "QuestsScreen";
    WindowsController* windows = Game::Windows();
    const AbstractWindow* opened = windows == nullptr ? nullptr
        : estate ? windows->ScreenChange(name, RegisteredWindow::AttacherFor(name), nullptr, false, true, addLogParams, false)
                 : windows->ScreenChange<QuestsScreen>(
                       false, [](QuestsScreen& screen) { screen.InitAsQuestsList(nullptr); }, true, addLogParams);
    if (opened == nullptr) {
        GameLogger::warning("[Offers] No window " + name + " for the quests");
    }
}
