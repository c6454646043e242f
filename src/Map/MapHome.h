#pragma once
// The farm map, own or a friend's: its fixed cells (start and exits), its
// expansions, the player's figure on the own farm, and a camera opening that
// waits until the game says the map is fully shown and then flies from the
// start cell to the nearest building unless the player has moved the camera
// meanwhile.

#include "Map/MapBase.h"

#include <memory>

class MapSurfaceExpansions;
class MapObjectHelicopterBase;
class MapObjectOrdersBoard;
class MapObjectOrdersBoardCar;
class MapObjectRailwayStation;
class MapObjectTrain;

class MapHome : public MapBase {
public:
    static constexpr IsoCell START_POSITION{22, 69};
    static constexpr IsoCell LEFT_EXIT{-6, 73};
    static constexpr IsoCell RIGHT_EXIT{21, -13};
    static constexpr IsoCell RIGHT_EXIT_OLD{21, 9};
    // Frames the opening waits after the map is shown.
    static constexpr int OPENING_FRAMES = 5;
    static constexpr float OPENING_FLIGHT_SECONDS = 1.15f;

    MapHome();
    ~MapHome() override;

    // The old exit while the server's farm layout is older than version 3.
    static IsoCell GetRightExitPath();

    std::unique_ptr<MapSurfaceExpansions> Expansions;
    engine::Handle<MapObjectOrdersBoard> OrdersBoard;
    engine::Handle<MapObjectOrdersBoardCar> OrdersCar;
    engine::Handle<MapObjectRailwayStation> RailwayStation;
    engine::Handle<MapObjectTrain> Train;
    engine::Handle<MapObjectHelicopterBase> HelicopterBase;

    bool IsEnabledForTutorController() const override { return true; }
    engine::Promise<void> Init(Progress onProgress) override;
    IsoCell StartPosition() const override { return START_POSITION; }
    engine::Promise<void> GoToStartPosition() override;
    void CreatePlayer() override;
    void SetPlayerPosition() override;
    // A cell of a locked expansion is never free.
    bool IsTileFree(IsoCell pos, const IsoObject* target) const override;
    void SetDisposed() override;

    // The own farm opens on the built object nearest the start cell, the first
    // in model order on a tie; any other farm on the start cell.
    IsoCell NextGoPosition() const;

protected:
    void OnDestroy() override;

private:
    // The vehicles every farm has and the buildings they serve.
    void CreateCommonObjects();
    void OnExpansionsUpdate(const MapEvents::UserMapExpansionsUpdate& e);
    // Whether the map and its camera are still there for the opening's next step.
    bool CameraAlive() const;

    bool _friendListener = false;
};
