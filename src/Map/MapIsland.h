#pragma once
// The scene of a story island. Its tile matrix knows which objects stand
// inside each story tile, its objects are story objects, its editor places
// dynamite, and its player is a figure that story scripts walk. After the
// objects, loading lays the clouds out from the player's cell, the roads, opens
// the clouds around the player and the location's start, and then sets the
// objects' build panels and automatic taps and starts the characters' scripts.

#include "Map/LocationObjectBuilder.h"
#include "Map/MapBase.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <vector>

class IStoryTileMatrix;
class MapObjectStory;
class MapObjectStoryPersComponent;
class StoryDynamiteController;
class UserStory;

class MapIsland : public MapBase {
public:
    static constexpr int DEF_PATH_LENGTH_TO_PORTAL = LocationObjectBuilder::DEF_PATH_LENGTH_TO_PORTAL;
    static constexpr const char* PLAYER_NAME = "Player";

    // The player's story of this island; set by Init.
    ::UserStory* UserStory = nullptr;

    // Null without a player or when it is not a story character.
    MapObjectStoryPersComponent* PlayerComponent() const;
    // Null before the matrix is made.
    IStoryTileMatrix* StoryTileMatrix() const;
    StoryDynamiteController* DynamiteController() const;
    // The story objects on the island, in child order.
    std::vector<MapObjectStory*> StoryObjects() const;
    // The scene object of the model, or null.
    MapObjectStory* GetStoryObject(const ::UserMapObject& userMapObject) const;
    // The cell the player's figure stands on; (0, 0) without one.
    IsoCell PlayerCell() const;

    // Free when the target may stand on the cell's tile and no other shown
    // object inside the cell's story tile blocks the way.
    bool IsTileFree(IsoCell cell, const IsoObject* target) const override;
    void CreateEditor() override;
    // The objects fill 0.6 of the progress, the clouds up to 0.8, the roads 0.9.
    engine::Promise<void> Init(Progress onProgress) override;
    void CreatePlayer() override;
    // The saved cell; from (0, 0) the location's start; from a cell that cannot
    // take the player, an opened one.
    void SetPlayerPosition() override;
    engine::Promise<void> InitAfter() override;
    void CreateFactory() override;
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e) override;

    engine::Promise<void> CreateClouds(const Progress& progress);
    engine::Promise<void> CreateRoads();
    engine::Promise<void> OpenClouds();
    void DrawBuildPanels();
    void CreateAutoClickersAndCamera();
    void RunDefaultScripts();

protected:
    std::unique_ptr<IsoTileMatrixAbstract> CreateTileMatrix() override;

private:
    // The first cell around the player that can take it and that the clouds
    // have opened; any such cell on a map without clouds.
    std::optional<IsoCell> OpenedPlaceFor(const MapObject& player) const;
    // The child tile map of "Grid" with that name, or null.
    engine::Tilemap* GridTilemap(const char* name) const;
};
