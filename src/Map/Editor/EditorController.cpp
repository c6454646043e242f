#include "Map/Editor/EditorController.h"

#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Utils/Utils.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 11> STATE_NAMES = {"NONE", "BUILD_OBJECT", "MOVE_OBJECT", "STORY_BOMB",
    "CHOOSE_REGION", "CHOOSE_SKIN", "CHOOSE_OBJECT", "CHOOSE_TILE", "PC_MOVE_OBJECT", "PC_ROTATE_OBJECT",
    "PC_STORE_OBJECT"};

// The states whose touch controllers the editor installs itself.
bool HasEditorTouchController(EditorController::State state)
{
    using State = EditorController::State;
    return state == State::BUILD_OBJECT || state == State::MOVE_OBJECT || state == State::PC_MOVE_OBJECT
        || state == State::PC_ROTATE_OBJECT || state == State::PC_STORE_OBJECT;
}

} // namespace

EditorController::EditorController(MapBase& map) : world(map) {}

std::string_view EditorController::StateName(State state) { return STATE_NAMES.at(static_cast<std::size_t>(state)); }

void EditorController::SetState(State state)
{
    if (state == CurrentState) {
        return;
    }
    GameLogger::debug("Set state " + std::string(StateName(state)));
    CurrentState = state;
    CancelTouchController();
    SetByCurrentState();
    OnUpdated.Invoke();
}

void EditorController::SetByCurrentState()
{
    if (!HasEditorTouchController(CurrentState)) {
        RestoreDefaultTouch();
    }
}

bool EditorController::Commit()
{
    if (!TouchController || CurrentState == State::NONE) {
        return false;
    }
    SetState(State::NONE);
    return true;
}

void EditorController::Cancel()
{
    CancelTouchController();
    SetState(State::NONE);
}

std::optional<std::string> EditorController::GetEditorTitle() const
{
    if (CurrentState != State::STORY_BOMB) {
        return std::nullopt;
    }
    return Utils::Localize("dynamite_can_place");
}

void EditorController::RestoreDefaultTouch()
{
    if (IsoViewPort* viewPort = world.ViewPort.Get()) {
        viewPort->IsDragAvailable = true;
        viewPort->IsZoomAvailable = true;
    }
    world.SetDefaultTouchController();
}

void EditorController::CancelTouchController() { TouchController = {}; }
