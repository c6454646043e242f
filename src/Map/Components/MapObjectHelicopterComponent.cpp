/*
 * Opens the helicopter orders once the user's settings report tutorial stage 2 or later; an
 * earlier stage, or no user or settings, leaves the tap taken without effect.
 */
#include "Map/Components/MapObjectHelicopterComponent.h"

#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

bool MapObjectHelicopterComponent::OnClick()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    if (settings != nullptr && settings->EstateHelicopterTutor() >= OPEN_FROM_TUTOR_STAGE) {
        MapObjectPanels::Instance().OpenHelicopterOrders();
    }
    return true;
}
