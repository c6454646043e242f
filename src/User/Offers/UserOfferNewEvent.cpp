#include "User/Offers/UserOfferNewEvent.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

std::string UserOfferNewEvent::GetFilePath(const std::string& fileName) const
{
    std::string path = std::string(CONTENT_PATH) + std::to_string(Id) + "/" + fileName;
    GameLogger::debug("[UserOfferNewEvent] " + path);
    return path;
}

void UserOfferNewEvent::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenOfferWindow(*windows, "OfferNewEventWindow", addLogParams);
    }
}
