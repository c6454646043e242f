#pragma once
// The clouds over a story island. One cloud tile covers a block of 3 x 3 cells
// and sits on the cell whose x and y are multiples of 3. Filling lays clouds
// over the ground reachable from the start and a margin of sea around it, and
// puts the objects under them; an opening is a wave from given cells through
// unopened ground that marks it opened, fades the clouds it passes, thins them
// by distance around the obstacles that stop it, and clears them over the sea
// beyond. Clouds only thin: a fade never makes a cloud more opaque.

#include "Map/Components/IMapCloudsAlpha.h"
#include "Map/Components/IMapOpenedClouds.h"
#include "IsoEngine/CellGrid.h"
#include "IsoEngine/CellSet.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Tilemap.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class BasePrefabs;
class IsoObject;
class IsoTileMatrixAbstract;
class MapObject;
class UserMapLocationStatic;

class MapCloudsComponent : public MapAbstractComponent, public IMapCloudsAlpha, public IMapOpenedClouds {
public:
    static constexpr int CLOUDS_DENSITY = 3;
    static constexpr int OBJECTS_OPEN_RADIUS = 9;
    static constexpr int FREE_TILES_OPEN_RADIUS = 5;
    static constexpr const char* NO_CLOUD_KEY = "no_cloud";

    // The cells that may carry a cloud.
    CellSet CloudPoints;
    // The story objects that came out of the clouds in one opening (an object may be listed more than once).
    engine::Event<const std::vector<MapObject*>&> OnCloudsOpened;

    void Init(engine::Tilemap& cloudsTilemap) { _clouds = &cloudsTilemap; }
    engine::Tilemap* Tilemap() const { return _clouds.Get(); }

    // Lays the clouds out from the start points and puts the objects under
    // them, reporting 0.4, 0.8 and 1; a missing onProgress is a bad call.
    engine::Promise<void> FillContainer(const std::vector<IsoCell>& startPoints, const std::function<void(float)>& onProgress);

    void SetPointOpened(IsoCell cell);
    bool IsPointOpened(IsoCell cell) const override { return _openedTiles.contains(cell); }
    const CellSet& OpenedTiles() const { return _openedTiles; }
    // In the order they were opened.
    std::vector<IsoCell> GetOpenedTilesList() const override { return _openedInOrder; }
    bool IsGroundNear(IsoCell cell) const { return CloudPoints.contains(cell); }

    void OpenCloudsByPoints(const std::vector<IsoCell>& points, float time) { OpenNext(points, time); }
    void OpenCloudsByPoints(IsoCell cell, float time) { OpenNext({cell}, time); }
    void OpenCloudsByObject(const IsoObject& isoObject, float time) { OpenNext(GetAllOpenedPoints(isoObject), time); }
    void OpenCloudsByObjects(const std::vector<const IsoObject*>& isoObjects, float time);
    // The opened cells of the object's footprint widened by 2 on every side.
    std::vector<IsoCell> GetAllOpenedPoints(const IsoObject& isoObject) const;
    void OpenNext(const std::vector<IsoCell>& startPoints, float time);

    static IsoCell GetCloudPoint(IsoCell cell)
    {
        return {cell.x / CLOUDS_DENSITY * CLOUDS_DENSITY, cell.y / CLOUDS_DENSITY * CLOUDS_DENSITY};
    }
    // That of the object's centre cell.
    static IsoCell GetCloudPoint(const IsoObject& mapObject);
    // The tile at the cell's cloud point, or null.
    const engine::TileAsset* GetCloud(IsoCell cell) const;
    const engine::TileAsset* GetCloud(const IsoObject& mapObject) const { return GetCloud(GetCloudPoint(mapObject)); }

    // Lowers the alpha of the cloud at the cell's cloud point over `time`
    // seconds (at once for 0 or less); a cloud faded to 0 goes.
    void AnimateAlphaForCloud(IsoCell cell, float alpha, float time)
    {
        AnimateAlphaForCloudPoint(GetCloudPoint(cell), alpha, time);
    }
    void AnimateAlphaForCloud(const IsoObject& mapObject, float alpha, float time)
    {
        AnimateAlphaForCloudPoint(GetCloudPoint(mapObject), alpha, time);
    }
    void AnimateAlphaForCloudPoint(IsoCell cloudPoint, float alpha, float time);

    // Puts the object under the clouds, or takes it out where clouds never hide it.
    void TryAddObjectUnderCloud(MapObject& mapObject) const;
    // 1 next to an opened cell, fading with the distance to one, 0 from 9 rings away.
    float GetObjectAlpha(const MapObject& mapObject) const override;
    // The nearest opened cell where the map would take the object; its own cell without one.
    IsoCell GetNearestOpenedPoint(const MapObject& mapObject) const;

    void Destroy() override;

private:
    void CalculateCloudPoints(const std::vector<IsoCell>& startPoints);
    // Where the clouds of one filling take their tiles from.
    struct CloudSources {
        const UserMapLocationStatic* Location = nullptr;
        const engine::Tilemap* RegionTiles = nullptr;
        const BasePrefabs* Prefabs = nullptr;
    };

    void AddClouds();
    CloudSources FindCloudSources() const;
    void AddCloud(IsoCell point, const CloudSources& sources, std::unordered_set<const MapObject*>& collected);
    void PlaceCloud(IsoCell point, const std::shared_ptr<const engine::TileAsset>& tile);
    void PlaceCloudOnArrival(IsoCell point, const std::string& assetPath);
    void LockStoryObjectsOutsideClouds() const;
    bool IsGround(IsoCell cell) const;
    bool IsTileExist(IsoCell cell) const;
    const IsoTileMatrixAbstract* Matrix() const;
    std::vector<MapObject*> ObjectsOn(IsoCell cell) const;
    // Keeps the cells flat over the island and a margin of sea.
    template <class Cells>
    void CoverMatrix(Cells& cells, int margin) const;
    static bool BlocksCell(const MapObject& mapObject);
    // The clouds one opening fades, started together: one tween a target and duration.
    struct CloudFades {
        float Target = 0.0f;
        float Time = 0.0f;
        std::vector<IsoCell> CloudPoints;
    };
    void FadeLater(IsoCell cloudPoint, float target, float time);
    void StartFades();
    void StartFade(CloudFades fades);

    engine::Handle<engine::Tilemap> _clouds;
    CellSet _openedTiles;
    std::vector<IsoCell> _openedInOrder;
    // The lowest alpha a cloud is already fading to (infinity for none), so
    // the cells of one block do not each start a fade of the same cloud.
    CellGrid<float> _fadingTo{std::numeric_limits<float>::infinity()};
    std::vector<CloudFades> _pendingFades;
    // While an opening runs, its fades wait for its end.
    bool _gatheringFades = false;
    AliveGuard _alive;
};
