#pragma once
// The editing mode of one map: a small state machine that, in each state,
// gives the map the touch controller that state needs and tells its listeners
// (the placement menu) about every change. Editing starts from the shop or a
// long press and ends when the edit is confirmed or cancelled.

#include "IsoEngine/IsoBaseTouchController.h"

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapBase;
class MapObject;

class EditorController {
public:
    enum class State : std::int32_t {
        NONE = 0,
        BUILD_OBJECT = 1,
        MOVE_OBJECT = 2,
        STORY_BOMB = 3,
        CHOOSE_REGION = 4,
        CHOOSE_SKIN = 5,
        CHOOSE_OBJECT = 6,
        CHOOSE_TILE = 7,
        PC_MOVE_OBJECT = 8,
        PC_ROTATE_OBJECT = 9,
        PC_STORE_OBJECT = 10,
    };

    explicit EditorController(MapBase& map);
    virtual ~EditorController() = default;
    EditorController(const EditorController&) = delete;
    EditorController& operator=(const EditorController&) = delete;

    static std::string_view StateName(State state);

    // Entity types a shop build places beside objects of the same type.
    std::vector<std::string> searchNearPositionFor{"field"};
    MapBase& world;
    // The editor touch controller this editor installed; none in the other states.
    engine::Handle<IsoBaseTouchController> TouchController;
    // Writing it directly skips the steps of SetState.
    State CurrentState = State::NONE;
    engine::Event<MapObject*> OnStartBuildFromShopEvent;
    engine::Event<MapObject*> OnStartMoveObjectEvent;
    engine::Event<> OnUpdated;

    bool IsWorking() const { return CurrentState != State::NONE; }

    // Leaves the current state for the new one and raises OnUpdated; the same
    // state changes nothing.
    virtual void SetState(State state);
    // Gives the map the touch controller of the current state.
    virtual void SetByCurrentState();
    // False while there is nothing to confirm.
    virtual bool Commit();

    void InvokeUpdate() { OnUpdated.Invoke(); }
    void Cancel();
    // The text the placement menu shows without a price: only for dynamite.
    std::optional<std::string> GetEditorTitle() const;

protected:
    // Lets the player drag and zoom the camera and gives the map its own controller back.
    void RestoreDefaultTouch();

private:
    void CancelTouchController();
};
