#pragma once
// The editing mode of one map: a small state machine that, in each state,
// gives the map the touch controller that state needs and tells its listeners
// (the placement menu) about every change. It builds what the player bought in
// the shop or takes back from the store, moves, turns and stores placed
// objects, and commits or cancels the edit; the wrapper held by its touch
// controller writes the result into the model, which sends the command.

#include "IsoEngine/IsoCell.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapBase;
class MapObject;
class MapObjectEditorWrapper;
class ShopItemEntity;
struct ItemCount;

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

    // Seconds the camera takes to a shop build's cell.
    static constexpr float BUILD_ZOOM_TIME = 0.5f;

    explicit EditorController(MapBase& map);
    virtual ~EditorController() = default;
    EditorController(const EditorController&) = delete;
    EditorController& operator=(const EditorController&) = delete;

    static std::string_view StateName(State state);

    // Entity types a shop build places beside objects of the same type.
    std::vector<std::string> searchNearPositionFor{"field"};
    MapBase& world;
    // The editor touch controller this editor installed; none in the other states.
    engine::Handle<MapEditorTouchController> TouchController;
    // Writing it directly skips the steps of SetState.
    State CurrentState = State::NONE;
    engine::Event<MapObject*> OnStartBuildFromShopEvent;
    engine::Event<MapObject*> OnStartMoveObjectEvent;
    engine::Event<> OnUpdated;

    bool IsWorking() const { return CurrentState != State::NONE; }

    // Leaves the current state for the new one and raises OnUpdated; the same
    // state changes nothing. Leaving a state cancels the held edit.
    virtual void SetState(State state);
    // Gives the map the touch controller of the current state.
    virtual void SetByCurrentState();
    // The placement menu's confirm: false while there is nothing to confirm,
    // the price is short or the object does not fit, and when the build goes
    // on with the next copy; the menu closes only on true.
    virtual bool Commit();

    void InvokeUpdate() { OnUpdated.Invoke(); }
    void Cancel();

    // The shop's entry point: screenPosition (0, 0) means no point; a drag
    // keeps the new object under the finger. None when the build cannot start.
    MapObjectEditorWrapper* StartBuildFromShop(
        const std::shared_ptr<const ShopItemEntity>& shopItem, engine::Vector2 screenPosition, bool invokeByDrag);
    // The common start: position (0, 0) means no cell; startBuildPromise
    // receives the placement menu's opening.
    MapObjectEditorWrapper* StartBuildFromShop(const std::shared_ptr<const ShopItemEntity>& shopItem, IsoCell position,
        engine::Promise<void>& startBuildPromise, bool invokeByDrag = false, bool needZoom = true);
    void StartMoveObject(MapObject& mapObject);
    void MoveToStoreMapObject();
    void RotateMapObject();
    // The free cell beside the visible objects of the type that borders most
    // of them; (0, 0) for none.
    IsoCell GetPositionNearByType(const std::string& entityType) const;

    // A callback on the held wrapper's updates, until the subscription is
    // disposed or the edit ends; without a wrapper only a log line.
    engine::Disposable SubscribeOnUpdate(std::function<void()> callback);
    void UnSubscribeOnUpdate(engine::Disposable& subscription);

    bool CanRotate() const;
    bool CanPutInStore() const;
    bool CanCommit() const;
    std::optional<ItemCount> GetPlacingPrice() const;
    // The text the placement menu shows without a price: only for dynamite.
    std::optional<std::string> GetEditorTitle() const;
    // The wrapper the installed touch controller holds, or none.
    MapObjectEditorWrapper* MovedObject() const;

protected:
    // Lets the player drag and zoom the camera and gives the map its own controller back.
    void RestoreDefaultTouch();
    // The controller just installed on the map is this editor's.
    void RememberTouchController(MapEditorTouchController& controller);

private:
    void CancelTouchController();
    // Where a shop build starts when no cell was given or the type looks for its kind.
    IsoCell BuildStartCell(MapObject& mapObject, const std::string& entityType, bool near) const;
    void SetChooseAction(State state);

    // The placement menu may open after the map and its editor are gone.
    AliveGuard _alive;
};
