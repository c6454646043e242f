/*
 * Keeps the static registry of running tutorials and their records in the player's settings. Start
 * puts the tutorial in under its ToString name and Dispose takes it out again, while the Free
 * methods find entries by name or key and go through Dispose. The registry holds raw pointers and
 * owns nothing, so the destructor also clears whatever still points at the object.
 */
#include "Tutors/AbstractTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "Tutors/TutorController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <algorithm>

namespace {

UserSettings* TutorSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

AbstractTutor::~AbstractTutor()
{
    // Matched by pointer, because in a base destructor a virtual ToString no longer reaches the
    // subclass.
    std::erase_if(ACTIVE, [this](const auto& entry) { return entry.second == this; });
}

void AbstractTutor::Start()
{
    GameLogger::info("Started tutor: " + ToString());
    const std::string name = ToString();
    if (auto found = FindByName(name); found != ACTIVE.end()) {
        // The newest instance takes over the name, so a name has at most one entry.
        found->second = this;
    } else {
        ACTIVE.emplace_back(name, this);
    }
    // Removing first lets a repeated Start subscribe afresh instead of twice.
    RemoveListeners();
    AddListeners();
}

void AbstractTutor::Dispose(bool needSave)
{
    // Set before the callback, which thus already sees the tutorial as disposed, though
    // RemoveListeners has not run yet.
    Disposed = true;
    if (OnEndCallback) {
        OnEndCallback();
    }
    RemoveListeners();
    if (needSave) {
        GameLogger::info("Tutor disposed: " + ToString());
        SaveTutor();
    }
    // A duplicate that ends at its construction must leave the running instance registered.
    if (auto found = FindByName(ToString()); found != ACTIVE.end() && found->second == this) {
        ACTIVE.erase(found);
    }
    if (TutorController* controller = Game::Tutor()) {
        controller->DisposeTutor(this);
    }
}

void AbstractTutor::SaveTutor() const
{
    if (UserSettings* settings = TutorSettings()) {
        settings->Set(KeyToSave, 1, true);
    }
}

bool AbstractTutor::WasTutor() const
{
    const UserSettings* settings = TutorSettings();
    return settings != nullptr && settings->GetInt(KeyToSave) > 0;
}

bool AbstractTutor::IsAlreadyActive() const { return FindByName(ToString()) != ACTIVE.end(); }

AbstractTutor* AbstractTutor::GetTutorByKey(std::string_view key)
{
    auto found = std::find_if(ACTIVE.begin(), ACTIVE.end(), [key](const auto& entry) { return entry.second->KeyToSave == key; });
    return found != ACTIVE.end() ? found->second : nullptr;
}

void AbstractTutor::FreeActiveTutorByName(std::string_view name, bool needSave)
{
    if (auto found = FindByName(name); found != ACTIVE.end()) {
        // Dispose can erase this entry, so the iterator must not be used afterwards.
        found->second->Dispose(needSave);
    }
}

void AbstractTutor::FreeActiveTutorByKey(std::string_view key, bool needSave)
{
    if (AbstractTutor* tutor = GetTutorByKey(key)) {
        tutor->Dispose(needSave);
    }
}

void AbstractTutor::FreeActiveTutorByKeyMask(std::string_view keyMask, bool needSave)
{
    // Each dispose leaves the registry, so walk a copy.
    const Registry snapshot = ACTIVE;
    for (const auto& [name, tutor] : snapshot) {
        if (tutor->KeyToSave.find(keyMask) != std::string::npos) {
            FreeActiveTutorByName(name, needSave);
        }
    }
}

void AbstractTutor::FreeAllTutors()
{
    const Registry snapshot = ACTIVE;
    // Each name is looked up afresh, so an entry that an earlier dispose removed is skipped;
    // nothing is saved.
    for (const auto& entry : snapshot) {
        FreeActiveTutorByName(entry.first, false);
    }
}

AbstractTutor::Registry::iterator AbstractTutor::FindByName(std::string_view name)
{
    return std::find_if(ACTIVE.begin(), ACTIVE.end(), [name](const auto& entry) { return entry.first == name; });
}
