/*
 * Shows scripted phrases one at a time and looks after the characters around them, holding no
 * state itself: the dialogue handle and the preload flag belong to the tutor class and come in by
 * reference. Play and PlayChapter chain the phrases through a callback; the tutor's callback
 * reaches Show, which places the speakers and calls Dialogue. A phrase resolves when it is
 * dismissed, which lets the next one start. SetPlayerPosition parks the player's character and
 * ResetPlayer undoes it.
 */
#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Tutors/TutorPersHold.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

constexpr float FLOWER_WEEK_CAMERA_TIME = 0.3f;

// Returns the window only if it still exists, has not been closed and is in the list of open
// windows; on null the caller makes a new one.
DialogueWindow* OpenDialogue(const engine::Handle<DialogueWindow>& currentDialogue)
{
    DialogueWindow* window = currentDialogue.Get();
    const WindowsController* windows = Game::Windows();
    if (window == nullptr || windows == nullptr || window->WasClose()) {
        return nullptr;
    }
    const std::vector<AbstractWindow*> open = windows->OpenWindows();
    return std::find(open.begin(), open.end(), window) != open.end() ? window : nullptr;
}

} // namespace

engine::Promise<void> FlowerWeekTutorHelpers::Dialogue(engine::Handle<DialogueWindow>& currentDialogue,
    const std::string& dialogue, const Pers& leftPers, const Pers& rightPers, bool isLeftActive)
{
    if (Game::Windows() == nullptr) {
        // No screens at all (a run without its interface): nothing to wait for.
        GameLogger::debug("[FlowerWeekTutor] No windows for " + dialogue);
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> hidden;
    const std::string text = Utils::Localize(dialogue);
    // The callback holds a copy that shares its state with the promise returned below, so hiding
    // the window lets the script go on.
    auto onHide = [hidden] { Utils::ResolveOnce(hidden); };
    // A window no longer on the window stack (closed, on its way out) counts as none.
    if (DialogueWindow* open = OpenDialogue(currentDialogue)) {
        open->ShowDialogue(text, leftPers, rightPers, isLeftActive, onHide, nullptr);
    } else {
        currentDialogue = DialogueWindow::OfLocalized(text, leftPers, rightPers, isLeftActive, false, onHide, nullptr);
    }
    // Read back from the handle, as creating a window may have left it empty.
    DialogueWindow* window = currentDialogue.Get();
    if (window == nullptr) {
        // Nothing would ever dismiss it: the script stops here instead of hanging.
        GameLogger::warning("[FlowerWeekTutor] No dialogue window for " + dialogue);
        return Rejected("No dialogue window for " + dialogue);
    }
    window->SetSkipBtn(false);
    return hidden;
}

engine::Promise<void> FlowerWeekTutorHelpers::Show(engine::Handle<DialogueWindow>& currentDialogue,
    const std::string& dialogue, const Pers& characterPers, bool showPlayerPers, bool isLeftActive, bool asMonologue)
{
    if (asMonologue) {
        // showPlayerPers has no effect here: the character takes the left side and the right stays
        // empty.
        return Dialogue(currentDialogue, dialogue, characterPers, Pers{}, isLeftActive);
    }
    return Dialogue(currentDialogue, dialogue, showPlayerPers ? PlayerPers() : Pers{}, characterPers, isLeftActive);
}

FlowerWeekTutorHelpers::Pers FlowerWeekTutorHelpers::PlayerPers()
{
    if (Game::User == nullptr || Game::User->Character == nullptr) {
        return {};
    }
    const std::string sex = Game::User->Character->Sex();
    return {sex, Utils::Localize(sex)};
}

FlowerWeekTutorHelpers::Pers FlowerWeekTutorHelpers::CharacterPers(const std::string& picture, const std::string& nameKey)
{
    return {picture, Utils::Localize(nameKey)};
}

void FlowerWeekTutorHelpers::CloseDialogue(engine::Handle<DialogueWindow>& currentDialogue)
{
    if (DialogueWindow* window = currentDialogue.Get()) {
        window->Close();
    }
    currentDialogue = {};
}

engine::Promise<void> FlowerWeekTutorHelpers::Play(const Script& script, const ShowPhrase& show, bool atOnce)
{
    engine::Promise<void> chain = atOnce ? engine::Promise<void>::Resolved() : Utils::NextFrame();
    for (const Phrase& phrase : script) {
        // Both are copied, because the step runs after this loop has ended. With phrases a, b and
        // c, b is shown only once a's promise resolves; if a is rejected, b and c are not shown.
        chain = chain.Then([show, phrase] { return show(phrase); });
    }
    return chain;
}

engine::Promise<void> FlowerWeekTutorHelpers::PlayChapter(
    const std::vector<Script>& chapters, int chapter, const ShowPhrase& show)
{
    // The range test comes first, as the index would be out of bounds without it. With four
    // scripts, chapter 2 plays chapters[1], while 0 and 5 resolve at once.
    if (chapter < 1 || chapter > static_cast<int>(chapters.size()) || chapters[static_cast<std::size_t>(chapter) - 1].empty()) {
        return engine::Promise<void>::Resolved();
    }
    return Play(chapters[static_cast<std::size_t>(chapter) - 1], show);
}

void FlowerWeekTutorHelpers::Preload(bool& needPreloading, const std::vector<std::string>& pictures)
{
    if (!needPreloading) {
        return;
    }
    needPreloading = false;
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return;
    }
    for (const std::string& picture : pictures) {
        // Each picture loads on its own; a failure is swallowed and does not stop the others.
        assets->Loader->LoadAndCache<engine::Sprite>(DialogueWindow::GetIconName(picture)).Catch([](const std::exception_ptr&) {});
    }
}

FlowerPers* FlowerWeekTutorHelpers::HomeFlowerPers()
{
    // The cast gives null for no map as well as for a map that is not the home one, so one test
    // covers both.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr ? home->FlowerPers.Get() : nullptr;
}

void FlowerWeekTutorHelpers::SetPlayerPosition(const FlowerPers* pers, IsoCell offset, bool rotated)
{
    if (pers == nullptr) {
        return;
    }
    // The offset counts map cells: a character at (10, 7) with offset (0, -1) puts the player at
    // (10, 6). On a null result there is nothing to rotate.
    if (MapObject* player = TutorPersHold::HoldAt({pers->Position().x + offset.x, pers->Position().y + offset.y})) {
        player->SetIsRotated(rotated);
    }
}

void FlowerWeekTutorHelpers::ResetPlayer()
{
    MapObject* player = TutorPersHold::LetGo();
    MapBase* map = Game::Map();
    if (IsoViewPort* camera = player != nullptr ? map->ViewPort.Get() : nullptr) {
        // Nothing waits for this move; the empty handlers drop its result and its failure.
        camera->ZoomAndMoveTo(player, {0.0f, 0.0f, 0.0f}, FLOWER_WEEK_CAMERA_TIME).Done([] {}, [](const std::exception_ptr&) {});
    }
}

engine::Promise<void> FlowerWeekTutorHelpers::Rejected(const std::string& why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}
