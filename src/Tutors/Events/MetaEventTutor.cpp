/*
 * Shared machinery for the event tutorials: phrases shown one after another in a single dialogue
 * window, a step number kept in the player's settings, and cut scenes that hold the input lock.
 * Work is passed around as functions returning promises, and Guarded wraps those that use the
 * tutorial, so a chain outliving its object rejects instead of touching it. KeyToSave names the
 * saved step, the input lock and the cut scene alike, so it has to differ between tutorials.
 */
#include "Tutors/Events/MetaEventTutor.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "UI/ServerWindowsController.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <memory>
#include <stdexcept>

namespace {

UserSettings* PlayerSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

std::string MetaEventTutor::PlayerSex()
{
    return Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : std::string();
}

engine::Promise<void> MetaEventTutor::ShowKeyedPhrase(
    const std::string& textKey, const Pers& left, const Pers& right, bool isLeftActive)
{
    // The hide callback holds a copy of this promise that shares its state, so dismissing the
    // window resolves what the caller received.
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfNoneLocalized(
        textKey, left, right, isLeftActive, false, [hidden] { Utils::ResolveOnce(hidden); });
    if (window == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("No dialogue window for " + textKey)));
    }
    window->SetSkipBtn(false);
    return hidden;
}

int MetaEventTutor::GetTutorStep() const
{
    const UserSettings* settings = PlayerSettings();
    // Without a player the step reads as 0, the same as a stored 0, so 0 alone does not prove that
    // settings were available.
    return settings != nullptr ? settings->GetInt(KeyToSave) : 0;
}

void MetaEventTutor::SaveTutorStep(int step) const
{
    // Without settings the step is silently not stored.
    if (UserSettings* settings = PlayerSettings()) {
        settings->Set(KeyToSave, step, true);
    }
}

void MetaEventTutor::Dispose(bool needSave)
{
    // Closes the open phrase before the handle is cleared; afterwards the window could no longer
    // be reached from here.
    if (DialogueWindow* window = currentDialogue.Get()) {
        window->Close();
    }
    currentDialogue = {};
    AbstractTutor::Dispose(needSave);
}

engine::Promise<void> MetaEventTutor::ShowDialogue(
    const std::string& dialogue, bool showPlayerPers, const std::string& emotion, bool isLeftActive)
{
    // The icon name joins speaker and emotion, for example "rejiser" and "joy" into "rejiser_joy".
    // The player has one portrait, chosen by sex, and the emotion does not affect it.
    const DialogueWindow::Pers character{_pers + "_" + emotion, Utils::Localize(_pers)};
    const std::string sex = PlayerSex();
    const DialogueWindow::Pers player
        = showPlayerPers ? DialogueWindow::Pers{sex, Utils::Localize(sex)} : DialogueWindow::Pers{};
    const std::string text = Utils::Localize(dialogue);
    engine::Promise<void> hidden;
    auto onHide = [hidden] { Utils::ResolveOnce(hidden); };
    // A window still open from the previous phrase is reused with new text and a new hide
    // callback; otherwise one is created. Reading the handle again below covers both paths with
    // one check.
    if (DialogueWindow* window = currentDialogue.Get()) {
        window->ShowDialogue(text, player, character, isLeftActive, onHide, nullptr);
    } else {
        currentDialogue = DialogueWindow::OfLocalized(text, player, character, isLeftActive, false, onHide, nullptr);
    }
    DialogueWindow* window = currentDialogue.Get();
    if (window == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[" + ToString() + "] No dialogue window for " + dialogue)));
    }
    window->SetSkipBtn(false);
    return hidden;
}

engine::Promise<void> MetaEventTutor::PlayPhrases(const std::vector<Phrase>& phrases, bool showPlayerPers)
{
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const Phrase& phrase : phrases) {
        // Each phrase starts when the one before is hidden, and a rejection skips the rest. The
        // phrase is captured by copy because the list is often a temporary that is gone before the
        // later steps run.
        chain = chain.Then(Guarded([this, phrase, showPlayerPers] {
            return ShowDialogue(phrase.Key, showPlayerPers, phrase.Emotion, phrase.PlayerSpeaks);
        }));
    }
    return chain;
}

void MetaEventTutor::AssetsPreload(const std::vector<std::string>& emotions) const
{
    const MapBase* map = Game::Map();
    AssetsManager* assets = AssetsManager::Instance();
    // Preloading is only a help, so a duplicate tutorial, another map or a missing loader just
    // skips it, and a portrait that fails to load is ignored.
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm() || assets == nullptr
        || !assets->Loader) {
        return;
    }
    for (const std::string& emotion : emotions) {
        assets->Loader->LoadAndCache<engine::Sprite>(DialogueWindow::GetIconName(_pers + "_" + emotion))
            .Catch([](const std::exception_ptr&) {});
    }
}

std::function<engine::Promise<void>()> MetaEventTutor::Guarded(std::function<engine::Promise<void>()> step) const
{
    // The token is tested when the step runs, not when it is wrapped. If the tutorial has gone by
    // then, the step is not called and the rejection skips the Then steps after it, which is why
    // they may capture this.
    return [token = _alive.Token(), step = std::move(step)] {
        return token.expired() ? engine::Promise<void>::Rejected() : step();
    };
}

void MetaEventTutor::LockInput(bool locked) const
{
    if (Game::Locker == nullptr) {
        return;
    }
    if (locked) {
        Game::Locker->Lock(KeyToSave);
    } else {
        Game::Locker->Unlock(KeyToSave);
    }
}

engine::Promise<void> MetaEventTutor::RunCutScene(std::function<engine::Promise<void>()> chain) const
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // Handed to the map component before the scene starts and resolved only in the Finally below,
    // so it marks the true end of this scene.
    engine::Promise<void> sceneEnd;
    const std::string key = KeyToSave;
    return map->AddMapComponent<MapDeferredsComponent>()
        .WaitCutSceneEndAndRun(key, sceneEnd, true)
        .Then(Guarded([this] {
            // Input is locked only once the scene's turn has come, not while it waits for another
            // to end.
            LockInput(true);
            return engine::Promise<void>::Resolved();
        }))
        .Then(Guarded(std::move(chain)))
        .Finally([key, sceneEnd] {
            // Captures the key and the promise instead of this and is not guarded, so the lock is
            // released and the scene ended even if the tutorial was destroyed midway or the chain
            // failed.
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(key);
            }
            Utils::ResolveOnce(sceneEnd);
        });
}

engine::Promise<void> MetaEventTutor::WindowsSettled()
{
    const ServerWindowsController* server = Game::ServerWindowsController.get();
    const engine::Promise<void> queue = server != nullptr ? server->QueueDeferred() : engine::Promise<void>::Resolved();
    // The server's queue goes first because it may still open windows; only after it is the window
    // controller looked up and asked to wait until all are closed.
    return queue.Then([] {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    });
}

void MetaEventTutor::WhenWindowsDone(std::function<engine::Promise<void>()> chain) const
{
    // Nothing is returned, so a failed wait, a failed chain or a destroyed tutorial ends quietly
    // here; a chain that must react to failure has to do so itself.
    WindowsSettled().Then(Guarded(std::move(chain))).Catch([](const std::exception_ptr&) {});
}
