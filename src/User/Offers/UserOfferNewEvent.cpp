/*
 * Builds picture paths from the offer id, so id 5 and "img_l" give "img/offers/content/ne/5/img_l"
 * with no extension added, and opens the announcement window for this offer.
 */
#include "User/Offers/UserOfferNewEvent.h"

#include "GameLogger.h"
#include "UI/Screens/Offers/OfferNewEventWindow.h"

std::string UserOfferNewEvent::GetFilePath(const std::string& fileName) const
{
    std::string path = std::string(CONTENT_PATH) + std::to_string(Id) + "/" + fileName;
    GameLogger::debug("[UserOfferNewEvent] " + path);
    return path;
}

void UserOfferNewEvent::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferNewEventWindow::Of(std::static_pointer_cast<UserOfferNewEvent>(shared_from_this()), addLogParams);
}
