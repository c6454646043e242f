#pragma once
// The train on row 79 of the farm: it comes in when the owner's train orders
// need it, stands at the station showing a box per order (full boxes for the
// filled ones) and leaves with the barriers lowered. Without orders it carries
// a random decorative composition and leaves again at the next check.

#include "IsoEngine/IsoCell.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AbstractAnimationController;
class MapObjectBarrier;
class MapObjectRailwayStation;
class UserSkinObjectComponent;
class UserTrainOrders;

namespace engine {
class GameObject;
}

class MapObjectTrain : public MapObject {
public:
    enum class State { IN = 1, STAY_ON_STATION = 2, STAY_ON_START = 3, OUT = 4 };
    enum class BoxesState { BOXES = 0, EMPTY = 1 };
    using Wagon = std::pair<int, engine::Handle<AbstractAnimationController>>;
    using Composition = engine::Handle<engine::GameObject>;

    static constexpr IsoCell STATION_POINT{12, 79};
    static constexpr IsoCell FROM_POINT{35, 79};
    static constexpr IsoCell TO_POINT{-10, 79};
    static constexpr IsoCell SIZE{1, 1};
    static constexpr float SPEED = 80;
    // The box capacity of each cart behind the engine, by the number of boxes.
    static const std::array<std::vector<int>, 13> wagonCounts;

    MapObjectTrain();
    ~MapObjectTrain() override;

    State CurState = State::STAY_ON_START;
    BoxesState CurBoxesState = BoxesState::EMPTY;
    // The current composition in order; the first is the engine.
    std::vector<Wagon> wagons;
    float trainLength = 0;

    bool ForceStayOnStation() const { return forceStayOnStation; }
    // Set while driving out, the train turns back and stays until cleared.
    void SetForceStayOnStation(bool value);
    void SetBarriersOpen(bool open);
    void ComeIn();
    void StayOnStation();
    void GoOut();
    void UpdateCurrentState(bool first);
    void OnSkinUpdate(const MapEvents::UserMapObjectUpdate& event);
    // Builds the composition for the orders; shared while one is being built.
    engine::Promise<void> UpdateTrainContent();
    void OnUpdate();
    void UpdateBoxes();
    // On a friend's farm: the bubble over the standing train while the friend
    // asks for help with its boxes; a tap on it is a tap on the train.
    void UpdateAlarm();
    engine::Promise<Composition> GetWagonsByBoxCount(int boxCount);
    engine::Promise<Composition> GetRandomTrainContent();
    void PlayWagonsAnim(const std::string& anim);
    engine::Promise<void> AddWagon(const std::string& animName, int boxCount, int position, const Composition& parent);
    float getWidthByAnim(const std::string& animName) const;
    static void correctWagonPosition(engine::GameObject& wagon, float width, int position);
    std::string getSkinName(const std::string& name) const;
    std::string TRAIN() const { return getSkinName("Train"); }
    std::string VAGON() const { return getSkinName("vagon_1"); }
    std::string END_VAGON() const { return getSkinName("end_vagon"); }
    std::string COIL() const { return getSkinName("coil"); }
    std::string TELEGA(int boxCount) const { return getSkinName("telega_" + std::to_string(boxCount)); }
    UserSkinObjectComponent* UserSkinComponent() const;
    bool HasSkinToUse() const;
    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The train's look is its composition, never a catalogue asset.
    void UpdateContent() override {}
    void SetDefaultAnimation() override {}
    void OnClick() override;
    void PlaySoundOnClick() override {}
    void PlaySoundTrainLoop();
    void StopSoundTrainLoop();
    void PlaySoundTrainStart();
    void PlaySoundTrainStop();

protected:
    void OnDestroy() override;

private:
    // The train orders of the farm's owner; none without them.
    UserTrainOrders* Orders() const;
    bool IsOwnerCurrent() const;
    bool IsMoving() const;
    BoxesState BoxesStateOfOrders() const;
    void MoveAlongRow(int fromX, int toX, std::function<void(MapObjectTrain&)> atEnd);
    struct WagonPart {
        std::string Name;
        int BoxCount;
        int Position;
    };
    // A new parent with the parts added one after the other.
    engine::Promise<Composition> BuildComposition(const std::vector<WagonPart>& parts);
    void OnContentBuilt(const Composition& content);

    bool HasTrainWishes() const;

    bool forceStayOnStation = false;
    engine::Handle<engine::GameObject> friendAlarm;
    std::optional<engine::Promise<void>> _friendAlarmSpawn;
    engine::Disposable _friendAlarmTap;
    engine::Handle<MapObjectRailwayStation> _railwayStation;
    std::string _lastWagonsAnim;
    std::optional<engine::Promise<void>> _updatingSkin;
    std::optional<engine::Promise<void>> _updatingContent;
    std::optional<std::vector<engine::Handle<MapObjectBarrier>>> barriers;
    std::optional<engine::Promise<void>> loopSoundPromise;
    engine::Disposable _stateTimer;
    engine::Disposable _friendTimer;
    engine::Disposable _ordersUpdated;
    bool _listening = false;
};
