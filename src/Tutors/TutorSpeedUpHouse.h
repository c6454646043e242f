#pragma once
// The speed-up house tutorial: once the story island that gives a house is
// done, the player stands by it thinking aloud under a hand until the house
// is upgraded. The houses are taught in turn: thresher, pump house, wagon.

#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class MapObject;
class TutorHand;

class TutorSpeedUpHouse : public ITutor {
public:
    static constexpr const char* TRESHER = "Tresher";
    static constexpr const char* PUMP_HOUSE = "PumpHouse";
    static constexpr const char* VAGON = "Vagon";
    static constexpr float CAMERA_DELAY = 0.5f;
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr float HAND_RAISE = 0.4f;

    // The next house of the order by the saved keys.
    static std::string SelectModelId();

    // Waits while the first story event's offer is on.
    void Start() override;
    void StartForModel(const std::string& modelId);
    // Also closes the bubble and the hand and frees the player.
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorSpeedUpHouse"; }

    const std::string& ModelId() const { return _modelId; }

private:
    bool CanInitTutor() const;
    void InitTutor();
    void OnMapObjectUpdate(const MapEvents::UserMapObjectUpdate& update);
    void PointAtHouse();
    void MoveCamera() const;
    void CloseHand();
    void SaveModelKey() const;
    void StopListening();

    std::string _modelId;
    engine::Handle<MapObject> _upgradeHouse;
    engine::Handle<TutorHand> _hand;
    bool _mapLoadSubscribed = false;
    engine::Disposable _mapLoaded;
    bool _listensToUpdates = false;
    bool _ended = false;
    TutorThought _thoughts;
    AliveGuard _alive;
};
