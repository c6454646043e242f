#include "User/Offers/UserStoryOffer.h"

#include "GameLogger.h"

void UserStoryOffer::TryToShowWindow(bool queued)
{
    GameLogger::info("[UserStoryOffer] No window yet for the offer " + Type + (queued ? " (queued)" : ""));
}
