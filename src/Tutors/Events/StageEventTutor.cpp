/*
 * Reads and advances the step kept in the player's settings: with step 2 stored, stage 1 changes
 * nothing and stage 2 stores 3, while without a player nothing is written and the promise still
 * resolves.
 */
#include "Tutors/Events/StageEventTutor.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

namespace {

UserSettings* PlayerSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

int StageEventTutor::GetTutorStep() const
{
    const UserSettings* settings = PlayerSettings();
    return settings != nullptr ? settings->GetInt(KeyToSave) : 0;
}

engine::Promise<void> StageEventTutor::TutorWindow(int stage) const
{
    UserSettings* settings = PlayerSettings();
    if (settings != nullptr && stage >= settings->GetInt(KeyToSave)) {
        settings->Set(KeyToSave, stage + 1, true);
    }
    return engine::Promise<void>::Resolved();
}
