/*
 * Saves the key in parameter 0 to the player's settings, and offers the editor a drop-down that
 * reads and writes that same parameter.
 */
#include "Static/Story/Actions/Base/SetTutorKeyAction.h"

#include "Game.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

const ActionType& SetTutorKeyAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> SetTutorKeyAction::Execute()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        // The key is saved as written; it need not be one of the choices Drop offers.
        Game::User->Settings->SaveTutorKey(StringParam(0));
    }
    return engine::Promise<void>::Resolved();
}

std::vector<IDropAction::Choice> SetTutorKeyAction::Drop() const
{
    return {{"Estate helicopter", std::string(HELICOPTER_UNLOCK)}};
}

std::string SetTutorKeyAction::SelectDrop() const { return StringParam(0); }

void SetTutorKeyAction::SetSelectDrop(const std::string& value) { SetParam(0, value); }
