/*
 * Writes the "sb_t" setting, or does nothing without a user or its settings.
 */
#include "Static/Story/Quests/StoryBombSetting.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

void StoryBombSetting::Set()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set("sb_t", 1, true);
    }
}
