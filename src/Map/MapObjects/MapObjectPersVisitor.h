#pragma once
// What every visitor of the own farm shares (the order characters, the
// advert guests and the tutorial neighbour): its walker and the walk in and
// out, the wait with its random steps, the speech bubble that shows and
// hides in turn while it waits, and the tap that opens its panel. The kinds
// say where they walk, what their bubble shows and which panel they open.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/IMapObjectPersOrder.h"
#include "UI/Floating/PanelType.h"

#include "Core/TileBaseType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class MapPersOrderController;
class PersMovableLogic;

class MapObjectPersVisitor : public MapObject, public IMapObjectPersOrder {
public:
    static constexpr float SPEED_STAY = 5;
    static constexpr float SPEED_OUT = 10;
    // Walks in and out run at SPEED_OUT within this fraction, drawn per walk.
    static constexpr float SPEED_RANGE = 0.05f;
    // Each phase of the bubble, shown or hidden, lasts this long in real time.
    static constexpr float BUBBLE_MIN_SECONDS = 3;
    static constexpr float BUBBLE_MAX_SECONDS = 6;
    static constexpr std::string_view CLICK_ALARM_TAG = "PersOrder.ClickAlarm";
    static constexpr const char* ALARM = "alarm";
    static constexpr const char* LOOK_PATH = "beggars/beggars_";

    State CurrentState{};
    MapPersOrderController* Controller = nullptr;

    bool CanMoveThrow() const override { return true; }
    // Only on the current player's farm while it takes taps.
    void OnClick() override;
    State GetCurrentState() const override { return CurrentState; }
    void StartStaying() override;
    void RemoveAlarm() override;
    virtual void GoOut() = 0;
    // The bubble has something to show.
    virtual bool NeedAlarm() const = 0;
    // The walker's step test.
    virtual bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const = 0;

    PersMovableLogic* Walker() const;
    bool HasAlarm() const { return alarmIcon.IsAlive(); }

protected:
    void OnDestroy() override;

    // The model of its own, the tiles it may walk, a walker testing steps with
    // CanMove, parked on (0, 0) until it is placed.
    void InitVisitor(IsoCell size, IsoObjectContainer* container, std::vector<TileBaseType> tiles);
    // Loads the look; once it is in, the bubble loop starts.
    void LoadLook(const std::string& path);
    // Walking in or out: a fresh speed, through the others and deaf to taps.
    void StartWalking();
    // GoOut's first steps: the wait ends, the controller forgets the visitor
    // and the bubble goes for good.
    void BeginLeaving();
    engine::Promise<void> WalkTo(IsoCell cell);
    // Walks in from a free one of `exits` to a random one of `waiting`, where it waits.
    void WalkInFrom(std::span<const IsoCell> exits, std::span<const IsoCell> waiting);
    // Waits at once on a free cell of `waiting`.
    void StayOnFreeCell(std::span<const IsoCell> waiting);
    // Leaves by a random one of `exits`.
    void WalkOutTo(std::span<const IsoCell> exits);
    // While it waits no step onto `barred`; otherwise the path finder decides.
    bool CanStepAvoiding(std::span<const IsoCell> barred, const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const;
    // Once the walk or animation is over, a visitor still there leaves the map.
    void RemoveWhenDone(engine::Promise<void> leaving);
    // The order characters' controller of the visitor's farm; none elsewhere.
    MapPersOrderController* HomeController() const;
    // A random cell of `cells` that no order character holds; all of them when every one is held.
    IsoCell RandomFreeCell(std::span<const IsoCell> cells) const;
    // A random cell of `cells` the map lets it stand on, none of `except`; else any of `cells`.
    void PlaceOnRandomCell(std::span<const IsoCell> cells, const std::vector<IsoCell>& except = {});
    // Plays the animation once; resolves at once without art that plays it.
    engine::Promise<void> PlayOnce(const std::string& animation) const;
    // A bubble over the visitor acts as the visitor: nothing in the editor, else every window closes first.
    void OnAlarmTap();

    virtual engine::Promise<MapObjectPanels::Panel> SpawnBubble() = 0;
    virtual void FillBubble(engine::GameObject& bubble) = 0;
    virtual PanelType TapPanel() const = 0;

private:
    void ShowBubble();
    void DrawAlarm();
    void TakeAlarm(const MapObjectPanels::Panel& panel);

    engine::Sequence bubble;
    MapObjectPanels::Panel alarmIcon;
    engine::Disposable _alarmTap;
    bool alarmCreating = false;
};
