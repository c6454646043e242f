/*
 * Drives the opening tutorial by step number: Update opens the character choice, ends the tutorial
 * or runs the scene made for the step. NextTutorStep only counts up, so another Update is needed
 * to play the new step; after the character choice it follows on the next frame. At the end the
 * HUD and the map controls are given back, the tutor controller is told, and the player object
 * gets the chosen character's body.
 */
#include "Tutors/TutorBegin/TutorBegin.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Tutors/TutorBegin/TutorScenes.h"
#include "Tutors/TutorBegin/TutorSceneBase.h"
#include "Tutors/TutorController.h"
#include "UI/HUD/IHud.h"
#include "UI/Screens/Character/CharacterChooseWindow.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <string>

TutorBegin::TutorBegin(int step) : _currentTutorStep(step), _currentStep(step) {}

TutorBegin::~TutorBegin() = default;

void TutorBegin::Update()
{
    engine::Log::Write(engine::LogLevel::Debug, "tutor begin update");
    // The two counters differ between NextTutorStep and the next Update: after step 3 advances,
    // _currentTutorStep is 4 while _currentStep still reads 3.
    _currentStep = _currentTutorStep;
    if (_currentTutorStep == TUTOR_CHOOSE_CHARACTER) {
        CharacterChooseWindow::Of(false, false, false).Done(_alive.Wrap([this] {
            NextTutorStep();
            Utils::NextFrame().Done(_alive.Wrap([this] { Update(); }));
        }));
        return;
    }
    if (_currentTutorStep == TUTOR_END) {
        EndOfTutor();
        return;
    }
    // Made into a local first, so a step without a scene leaves _currentScene as it was.
    std::shared_ptr<TutorSceneBase> scene = MakeScene(_currentTutorStep);
    if (scene == nullptr) {
        // A step the tutorial does not have (a server step below 0 or above 20) plays nothing.
        GameLogger::warning("[TutorBegin] No scene for step " + std::to_string(_currentTutorStep));
        return;
    }
    // The scene that completed may still be on the stack: it goes with its last callback.
    _currentScene = std::move(scene);
    _currentScene->Run();
}

std::shared_ptr<TutorSceneBase> TutorBegin::MakeScene(int step)
{
    // Both bounds are inclusive, so the first and the last step still reach TutorScenes::Make.
    if (step < TUTOR_WELCOME_AND_REPAIR_HOME || step > TUTOR_LAST_STEP) {
        return nullptr;
    }
    return TutorScenes::Make(step, *this);
}

void TutorBegin::NextTutorStep()
{
    ++_currentTutorStep;
    engine::Log::Write(engine::LogLevel::Debug, "next step " + std::to_string(_currentTutorStep));
}

namespace {

void SetPlayerRandomWalk(MapObject* player, bool walking)
{
    // dynamic_cast turns null into null, so a missing player, one without movable logic and one
    // with another kind of logic are all left alone.
    if (auto* walk = player != nullptr ? dynamic_cast<IsoRandomMovableLogic*>(player->MovableLogic()) : nullptr) {
        walk->SetIsRandomMoving(walking);
    }
}

void SetMapFree(MapBase& map)
{
    map.UnlockAllChildren();
    // The camera and the touch controller are tested apart, so a map that lacks one still gets the
    // other freed.
    if (IsoViewPort* camera = map.ViewPort.Get()) {
        camera->IsZoomAvailable = true;
        camera->IsDragAvailable = true;
    }
    if (IsoBaseTouchController* touch = map.TouchController.Get()) {
        touch->LongClickEnabled = true;
        touch->IsTilesClickAvailable = true;
    }
}

// The tutorial's body gives way to the player's chosen character.
void DressPlayer(MapObject& player)
{
    // Read before the content changes, so that the new body can be turned the same way once it is
    // in place.
    const bool rotated = player.IsRotated();
    // Falls back to id 0 when no user or no character is loaded.
    const int charId = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->CharId.Value() : 0;
    // The update completes later, and the player object may have gone by then.
    engine::Handle<MapObject> held(&player);
    player.AddMapComponent<MapObjectPersBuilderComponent>().UpdateContent(charId).Done([held, rotated] {
        if (MapObject* dressed = held.Get()) {
            SetPlayerRandomWalk(dressed, false);
            dressed->SetIsRotated(rotated);
        }
    });
}

} // namespace

void TutorBegin::EndOfTutor()
{
    engine::Log::Write(engine::LogLevel::Debug, "end of tutor");
    if (IHud* hud = Game::HudOperations()) {
        hud->Show(TutorSceneBase::UI_TUTOR_KEY);
    }
    MapBase* map = Game::Map();
    MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    if (map != nullptr) {
        SetMapFree(*map);
    }
    // Random walking is on only while EndMainTutor runs. It goes off right after, and DressPlayer
    // switches it off once more when the new body is ready.
    SetPlayerRandomWalk(player, true);
    if (TutorController* controller = Game::Tutor()) {
        // This driver is forgotten here; nothing below touches it.
        controller->EndMainTutor();
    }
    SetPlayerRandomWalk(player, false);
    if (player != nullptr) {
        DressPlayer(*player);
    }
}

engine::Promise<void> TutorBegin::Dispose()
{
    // The member is emptied first, so a second call finds no scene and resolves at once.
    const std::shared_ptr<TutorSceneBase> scene = std::exchange(_currentScene, nullptr);
    if (scene == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The callback does nothing but hold the scene in its capture, which keeps it alive until its
    // own disposal has finished.
    return scene->Dispose().Then([scene] {});
}
