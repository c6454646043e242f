/*
 * Lays the clouds in steps spread over frames: FillContainer marks cells, places tiles, gives
 * objects near them an under-cloud component and then locks the story objects left without one.
 * OpenNext chains three waves, the later two starting where the first was stopped, and collects
 * the objects to report. Cloud alphas go through AnimateAlphaForCloudPoint, which queues timed
 * fades in _pendingFades until they start as grouped tweens. _fadingTo remembers the lowest target
 * under way, so overlapping fades of one cloud do not pile up. Callbacks that arrive later ask the
 * _alive token before they touch the component.
 */
#include "Map/Components/MapCloudsComponent.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/BasePrefabs.h"
#include "Game.h"
#include "IsoEngine/IslandWave.h"
#include "IsoEngine/TileBase.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectStoryComponentAbstract.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectNotRemovableComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr float FILL_POINTS_DONE = 0.4f;
constexpr float FILL_CLOUDS_DONE = 0.8f;
constexpr float OBJECT_FADE_SECONDS = 0.5f;
constexpr int NEAREST_POINT_RINGS = 100;
constexpr const char* KEPT_REMOVED_KEY = "removed";
constexpr const char* PARTICLES_ENTITY_TYPE = "particles";
// The waves whose tests answer a cell that already joined to no effect; the
// clearing over the sea lists the static objects of a cell each time it is asked.
constexpr IslandWave::Joined JOINED_ONCE = IslandWave::Joined::NotAskedAgain;

// Sides only, no diagonals: ground that touches at a corner alone is not joined by the flood.
constexpr std::array<IsoCell, 4> FLOOD_SIDES{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

engine::Tilemap::CellPosition CloudCell(IsoCell point) { return {point.x, point.y, 0}; }

// The alpha of an object or a cloud `ring` steps from the wave's edge: half
// visible next to it, clear from OBJECTS_OPEN_RADIUS on.
float ThinnedAlpha(int ring)
{
    // The waves that use this stop at ring 9, so the result never drops below 0. Ring 3 gives 6 /
    // 9 * 0.5, about 0.33.
    return static_cast<float>(MapCloudsComponent::OBJECTS_OPEN_RADIUS - ring) / MapCloudsComponent::OBJECTS_OPEN_RADIUS * 0.5f;
}

// A whole tile name that is a number; region 0 otherwise.
int RegionOf(const std::string& name)
{
    int region = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, region);
    // The whole name has to be consumed: "12" gives 12, while "12a", an empty name and a number
    // too large for an int all give 0.
    return error == std::errc{} && at == end ? region : 0;
}

const std::string& EntityTypeOf(const MapObject& mapObject)
{
    // Static because the function returns a reference, which must stay valid after the call for an
    // object without a model or entity.
    static const std::string none;
    const UserMapObject* model = mapObject.UserMapObject.get();
    return model != nullptr && model->Entity != nullptr ? model->Entity->Type : none;
}

bool CloudAssetAvailable(const std::string& path)
{
    const AssetsManager* assets = AssetsManager::Instance();
    return !path.empty() && assets != nullptr && assets->HasAddressable(path);
}

} // namespace

// Has to run before cells are written, and leaves the container as it is when there is no matrix
// yet.
template <class Cells>
void MapCloudsComponent::CoverMatrix(Cells& cells, int margin) const
{
    if (const IsoTileMatrixAbstract* matrix = Matrix()) {
        cells.Cover(matrix->MinTile - IsoCell{margin, margin}, matrix->MaxTile + IsoCell{margin, margin});
    }
}

// The first step runs at once and the other two on later frames. AddClouds must come before
// LockStoryObjectsOutsideClouds, which tells the objects outside by the component that AddClouds
// leaves on or takes off.
engine::Promise<void> MapCloudsComponent::FillContainer(
    const std::vector<IsoCell>& startPoints, const std::function<void(float)>& onProgress)
{
    if (!onProgress) {
        throw std::invalid_argument("[MapCloudsComponent] FillContainer needs a progress callback");
    }
    CalculateCloudPoints(startPoints);
    onProgress(FILL_POINTS_DONE);
    // The callbacks capture a raw this, so they test this token first. Once the component is gone
    // the remaining steps and their progress reports are skipped, while the promise still runs to
    // its end.
    const std::weak_ptr<const bool> alive = _alive.Token();
    return Utils::NextFrame()
        .Then([this, alive, onProgress] {
            if (!alive.expired()) {
                AddClouds();
                onProgress(FILL_CLOUDS_DONE);
            }
            return Utils::NextFrame();
        })
        .Then([this, alive, onProgress] {
            if (!alive.expired()) {
                LockStoryObjectsOutsideClouds();
                onProgress(1.0f);
            }
        });
}

void MapCloudsComponent::SetPointOpened(IsoCell cell)
{
    CoverMatrix(_openedTiles, 0);
    // The set answers lookups and the list keeps the order. Adding to the list only on a first
    // insert keeps repeats out of it.
    if (_openedTiles.insert(cell)) {
        _openedInOrder.push_back(cell);
    }
}

// Gathers the points of all the objects into a single opening, so OnCloudsOpened is raised once
// rather than once per object. Null entries are skipped.
void MapCloudsComponent::OpenCloudsByObjects(const std::vector<const IsoObject*>& isoObjects, float time)
{
    std::vector<IsoCell> points;
    for (const IsoObject* isoObject : isoObjects) {
        if (isoObject != nullptr) {
            const std::vector<IsoCell> opened = GetAllOpenedPoints(*isoObject);
            points.insert(points.end(), opened.begin(), opened.end());
        }
    }
    OpenNext(points, time);
}

std::vector<IsoCell> MapCloudsComponent::GetAllOpenedPoints(const IsoObject& isoObject) const
{
    std::vector<IsoCell> opened;
    for (IsoCell cell : isoObject.GetAllInsidePoints(2)) {
        if (IsPointOpened(cell)) {
            opened.push_back(cell);
        }
    }
    return opened;
}

IsoCell MapCloudsComponent::GetCloudPoint(const IsoObject& mapObject) { return GetCloudPoint(mapObject.CenterPosition()); }

const engine::TileAsset* MapCloudsComponent::GetCloud(IsoCell cell) const
{
    const engine::Tilemap* clouds = _clouds.Get();
    return clouds != nullptr ? clouds->GetTile(CloudCell(GetCloudPoint(cell))).get() : nullptr;
}

// The first wave opens ground and sorts the cells that stop it into borders and obstacles. The
// second thins clouds and objects around the obstacles, and the third clears the sea from the
// borders. The order matters: metIds from the first wave keeps the second from dimming objects
// that are being fully revealed.
void MapCloudsComponent::OpenNext(const std::vector<IsoCell>& startPoints, float time)
{
    // While this is set, timed fades are only queued, so that StartFades can group the clouds of
    // all three waves into few tweens.
    _gatheringFades = true;
    const IsoTileMatrixAbstract* matrix = Matrix();
    std::vector<IsoCell> borders;
    std::vector<IsoCell> obstacles;
    std::vector<MapObject*> met;
    std::unordered_set<int> metIds;
    // An object standing on several cells is met once, told by its model's Id, so every object on
    // the map needs a model here.
    auto meet = [&met, &metIds](MapObject& object) {
        if (metIds.insert(object.UserMapObject->Id).second) {
            met.push_back(&object);
        }
    };
    IslandWave::Spread(matrix, startPoints, [&](IsoCell cell, int /*ring*/) {
        if (!IsTileExist(cell)) {
            borders.push_back(cell);
            return false;
        }
        const bool ground = IsGround(cell);
        // Read before SetPointOpened below changes the answer for this cell.
        const bool opened = IsPointOpened(cell);
        AnimateAlphaForCloud(cell, 0.0f, time);
        bool blocked = false;
        // The loop goes on after a blocker is found, because every object on the cell has to be
        // met, not just the first one in the way.
        for (MapObject* object : ObjectsOn(cell)) {
            meet(*object);
            blocked = blocked || BlocksCell(*object);
        }
        // A sea cell with a blocker on it is neither a border nor an obstacle, so neither of the
        // later waves starts from it.
        if (!ground && !blocked) {
            borders.push_back(cell);
        }
        if (!ground || opened) {
            return false;
        }
        // The obstacle's cell loses its cloud but is not marked opened, so a later opening can
        // pass through it once nothing blocks it.
        if (blocked) {
            obstacles.push_back(cell);
            return false;
        }
        SetPointOpened(cell);
        return true;
    }, false, JOINED_ONCE);

    std::vector<MapObject*> openedObjects;
    for (MapObject* object : met) {
        AnimateAlphaForCloud(*object, 0.0f, OBJECT_FADE_SECONDS);
        auto* underCloud = object->GetMapComponent<MapObjectUnderCloudComponent>();
        // Objects already at full alpha are left out, so listeners hear only of those that this
        // opening reveals.
        if (underCloud != nullptr && object->Alpha() < 1.0f) {
            underCloud->ToAlpha(1.0f, OBJECT_FADE_SECONDS, false);
            openedObjects.push_back(object);
        }
    }

    IslandWave::Spread(matrix, obstacles, [&](IsoCell cell, int ring) {
        for (MapObject* object : ObjectsOn(cell)) {
            auto* underCloud = object->GetMapComponent<MapObjectUnderCloudComponent>();
            // The id check also makes the first ring to reach an object decide its alpha. Objects
            // thinned here are not reported as opened.
            if (underCloud != nullptr && !metIds.contains(object->UserMapObject->Id)) {
                meet(*object);
                underCloud->ToAlpha(ThinnedAlpha(ring), OBJECT_FADE_SECONDS, false);
            }
        }
        // The reverse of ThinnedAlpha: the cloud is gone at the obstacle and at most 0.5 nine
        // rings out. At ring 3 the cloud gets about 0.17 and an object about 0.33.
        AnimateAlphaForCloud(cell, static_cast<float>(ring) / OBJECTS_OPEN_RADIUS * 0.5f, time);
        return ring < OBJECTS_OPEN_RADIUS;
    }, false, JOINED_ONCE);

    auto clearOverSea = [&](IsoCell cell, int ring) {
        if (!IsTileExist(cell)) {
            AnimateAlphaForCloud(cell, 0.0f, time);
            return ring < FREE_TILES_OPEN_RADIUS;
        }
        // Ground ends the clearing and keeps its cloud, so land on the far side of the water is
        // not uncovered by it.
        if (IsGround(cell)) {
            return false;
        }
        AnimateAlphaForCloud(cell, 0.0f, time);
        for (MapObject* object : ObjectsOn(cell)) {
            // Over the sea only static story objects are revealed and reported; others keep their
            // alpha.
            if (dynamic_cast<MapObjectStory*>(object) == nullptr || !object->UserMapObject->IsStatic) {
                continue;
            }
            openedObjects.push_back(object);
            if (auto* underCloud = object->GetMapComponent<MapObjectUnderCloudComponent>()) {
                underCloud->ToAlpha(1.0f, OBJECT_FADE_SECONDS, false);
            }
        }
        return ring < FREE_TILES_OPEN_RADIUS;
    };
    for (IsoCell cell : borders) {
        clearOverSea(cell, 0);
    }
    IslandWave::Spread(matrix, borders, clearOverSea);
    _gatheringFades = false;
    StartFades();

    // Raised last, so a handler that starts another opening finds the flag down and no fades of
    // this one still pending.
    OnCloudsOpened.Invoke(openedObjects);
}

void MapCloudsComponent::AnimateAlphaForCloudPoint(IsoCell cloudPoint, float alpha, float time)
{
    // A cloud already fading as low goes on as it is, whatever its tile holds:
    // the common case of the other cells of its block, told without the tile map.
    if (time > 0.0f && _fadingTo.Get(cloudPoint) <= alpha) {
        return;
    }
    engine::Tilemap* clouds = _clouds.Get();
    const engine::Tilemap::CellPosition cell = CloudCell(cloudPoint);
    if (clouds == nullptr || !clouds->HasTile(cell)) {
        return;
    }
    const engine::Color color = clouds->GetColor(cell);
    // Clouds only thin, so the request is capped by the present alpha: a cloud at 0.3 asked for
    // 0.5 gets the target 0.3 and nothing is started.
    const float target = std::min(alpha, color.a);
    if (target == color.a) {
        return;
    }
    if (time <= 0.0f) {
        // Fully clear clouds lose their tile instead of keeping an invisible one, which makes
        // GetCloud answer null for them.
        if (target == 0.0f) {
            clouds->SetTile(cell, nullptr);
        } else {
            clouds->SetColor(cell, {color.r, color.g, color.b, target});
        }
        return;
    }
    // The margin is needed because clouds also lie over the sea outside the matrix bounds.
    CoverMatrix(_fadingTo, IslandWave::SEA_MARGIN);
    float& fadingTo = _fadingTo.At(cloudPoint);
    if (fadingTo <= target) {
        return;
    }
    fadingTo = target;
    FadeLater(cloudPoint, target, time);
    // Outside an opening nobody would start the queue later, so the fade begins right away.
    if (!_gatheringFades) {
        StartFades();
    }
}

void MapCloudsComponent::FadeLater(IsoCell cloudPoint, float target, float time)
{
    for (CloudFades& fades : _pendingFades) {
        // Exact float comparison is enough, since equal rings compute equal targets. Clouds going
        // to 0 over different times still need separate tweens.
        if (fades.Target == target && fades.Time == time) {
            fades.CloudPoints.push_back(cloudPoint);
            return;
        }
    }
    _pendingFades.push_back({target, time, {cloudPoint}});
}

void MapCloudsComponent::StartFades()
{
    // The queue is emptied before any tween starts, so a fade queued meanwhile lands in a fresh
    // list and is not started twice.
    std::vector<CloudFades> pending = std::move(_pendingFades);
    _pendingFades.clear();
    for (CloudFades& fades : pending) {
        StartFade(std::move(fades));
    }
}

// Every cloud moves from its own alpha at the start toward the target, as one
// tween of the share of the way done; a slower fade toward a higher alpha never
// brings a cloud back.
void MapCloudsComponent::StartFade(CloudFades fades)
{
    engine::Tilemap* clouds = _clouds.Get();
    if (clouds == nullptr) {
        return;
    }
    // Owned jointly by the tween's callbacks, which outlive this call. Starts runs parallel to
    // Fades.CloudPoints, index by index.
    struct Shared {
        CloudFades Fades;
        std::vector<float> Starts;
    };
    auto shared = std::make_shared<Shared>(Shared{std::move(fades), {}});
    engine::Handle<engine::Tilemap> map(clouds);
    // Records the alphas the clouds have when the tween asks for its start, then returns 0 because
    // the tweened value is a share from 0 to 1.
    auto start = [map, shared] {
        shared->Starts.clear();
        for (IsoCell point : shared->Fades.CloudPoints) {
            shared->Starts.push_back(map ? map->GetColor(CloudCell(point)).a : 0.0f);
        }
        return 0.0f;
    };
    auto write = [map, shared](float share) {
        engine::Tilemap* tiles = map.Get();
        if (tiles == nullptr) {
            return;
        }
        const float target = shared->Fades.Target;
        for (std::size_t i = 0; i < shared->Starts.size(); ++i) {
            const engine::Tilemap::CellPosition cell = CloudCell(shared->Fades.CloudPoints[i]);
            engine::Color now = tiles->GetColor(cell);
            // With a start of 1 and a target of 0.4, half the way gives 0.7. If another fade has
            // already brought the cloud to 0.5, the minimum keeps it at 0.5.
            now.a = std::min(now.a, shared->Starts[i] + (target - shared->Starts[i]) * share);
            tiles->SetColor(cell, now);
        }
    };
    const std::weak_ptr<const bool> alive = _alive.Token();
    engine::Tween::To(start, write, 1.0f, shared->Fades.Time)
        .SetLink(clouds->LifeToken())
        .OnComplete([this, alive, map, shared] {
            const float target = shared->Fades.Target;
            for (IsoCell point : shared->Fades.CloudPoints) {
                if (engine::Tilemap* tiles = map.Get(); tiles != nullptr && target == 0.0f) {
                    tiles->SetTile(CloudCell(point), nullptr);
                }
                // The tilemap may outlive the component, and _fadingTo belongs to the component.
                if (!alive.expired()) {
                    // The record is released only if it is still this fade's own. When a fade to
                    // 0.4 ends while one to 0 runs, the record holds 0 and must stay, or the same
                    // cloud could be queued again.
                    if (float& fadingTo = _fadingTo.At(point); fadingTo == target) {
                        fadingTo = std::numeric_limits<float>::infinity();
                    }
                }
            }
        });
}

void MapCloudsComponent::TryAddObjectUnderCloud(MapObject& mapObject) const
{
    const std::string& type = EntityTypeOf(mapObject);
    if (type == PARTICLES_ENTITY_TYPE || (Map != nullptr && Map->Player.Get() == &mapObject)) {
        mapObject.RemoveMapComponent<MapObjectUnderCloudComponent>();
        return;
    }
    // These types are left exactly as they are: the component is neither added nor taken away.
    if (type == EntityType::BEAGLE || type == EntityType::BEAGLE_CHEST) {
        return;
    }
    mapObject.AddMapComponent<MapObjectUnderCloudComponent>();
}

// Searches outward from the object's own cells for an opened one. An opened cell under the object
// gives 1, one ring away about 0.44, and nine rings away or none found gives 0.
float MapCloudsComponent::GetObjectAlpha(const MapObject& mapObject) const
{
    int found = -1;
    IslandWave::Spread(Matrix(), mapObject.GetAllInsidePoints(0), [this, &found](IsoCell cell, int ring) {
        // Once a cell is found the remaining ones answer false, which lets the wave run out. Cells
        // without a tile stop it as well.
        if (found >= 0 || !IsTileExist(cell)) {
            return false;
        }
        if (IsPointOpened(cell)) {
            found = ring;
            return false;
        }
        return ring < OBJECTS_OPEN_RADIUS;
    }, false, JOINED_ONCE);
    if (found < 0) {
        return 0.0f;
    }
    return found == 0 ? 1.0f : ThinnedAlpha(found);
}

IsoCell MapCloudsComponent::GetNearestOpenedPoint(const MapObject& mapObject) const
{
    std::optional<IsoCell> found;
    IslandWave::Spread(Matrix(), {mapObject.Position()}, [this, &mapObject, &found](IsoCell cell, int ring) {
        if (found.has_value()) {
            return false;
        }
        // An opened cell where the map refuses the object does not end the search; the wave passes
        // over it.
        if (IsPointOpened(cell) && Map != nullptr && Map->CanAddChild(mapObject, cell)) {
            found = cell;
            return false;
        }
        return ring < NEAREST_POINT_RINGS;
    }, false, JOINED_ONCE);
    return found.value_or(mapObject.Position());
}

void MapCloudsComponent::Destroy()
{
    OnCloudsOpened.Clear();
    MapAbstractComponent::Destroy();
}

void MapCloudsComponent::CalculateCloudPoints(const std::vector<IsoCell>& startPoints)
{
    CoverMatrix(CloudPoints, IslandWave::SEA_MARGIN);
    CloudPoints.clear();
    // The first wave's cells are a set, the starts and the ground reachable
    // from them with the cells next to it, whatever order they are found in:
    // a flood that marks them in the set itself finds them in less time. The
    // second wave numbers its rings from all the borders at once, so their
    // order does not matter either.
    std::vector<IsoCell> borders;
    std::vector<IsoCell> pending;
    for (const IsoCell start : startPoints) {
        // The insert doubles as the visited mark, so a start given twice is handled once.
        if (CloudPoints.insert(start)) {
            // A start at sea is a border whose neighbours are still examined.
            pending.push_back(start);
            if (!IsGround(start)) {
                borders.push_back(start);
            }
        }
    }
    while (!pending.empty()) {
        const IsoCell cell = pending.back();
        pending.pop_back();
        for (const IsoCell side : FLOOD_SIDES) {
            const IsoCell next = cell + side;
            if (!CloudPoints.insert(next)) {
                continue;
            }
            if (IsGround(next)) {
                pending.push_back(next);
            } else {
                // Borders join the cloud cells but not the pending ones, which stops the flood at
                // the coast.
                borders.push_back(next);
            }
        }
    }
    // Widens the area by five rings beyond the borders. The ground is not asked about here, so
    // cells of other land within reach get clouds too.
    IslandWave::Spread(
        Matrix(), borders,
        [this](IsoCell cell, int ring) {
            CloudPoints.insert(cell);
            return ring < FREE_TILES_OPEN_RADIUS;
        },
        false, JOINED_ONCE);
}

void MapCloudsComponent::AddClouds()
{
    if (Map == nullptr || Map->TileMatrix == nullptr) {
        return;
    }
    std::unordered_set<const MapObject*> collected;
    const CloudSources sources = FindCloudSources();
    const IsoCell high = Map->TileMatrix->MaxTile;
    // Steps through the corner cells of the blocks. A block gets its cloud by its corner alone,
    // even if other cells of it are in CloudPoints.
    for (int y = 0; y < high.y; y += CLOUDS_DENSITY) {
        for (int x = 0; x < high.x; x += CLOUDS_DENSITY) {
            if (CloudPoints.contains({x, y})) {
                AddCloud({x, y}, sources, collected);
            }
        }
    }
    // Runs after all clouds are placed, since any of them may have collected the object.
    for (MapObject* object : Map->MapObjects()) {
        if (collected.contains(object)) {
            TryAddObjectUnderCloud(*object);
        } else {
            object->RemoveMapComponent<MapObjectUnderCloudComponent>();
        }
    }
}

// Looked up once per filling rather than per cloud. The caller has checked Map; AddCloud tests
// each source for null.
MapCloudsComponent::CloudSources MapCloudsComponent::FindCloudSources() const
{
    const engine::GameObject* top = Map->GetGameObject().Find("Grid/Top");
    return {UserMap().GetUserMapComponent<UserMapLocationStatic>(), top != nullptr ? top->GetComponent<engine::Tilemap>() : nullptr,
        Game::BasePrefabs.Get()};
}

void MapCloudsComponent::AddCloud(IsoCell point, const CloudSources& sources, std::unordered_set<const MapObject*>& collected)
{
    const UserMapLocationStatic* location = sources.Location;
    const engine::Tilemap* topTiles = sources.RegionTiles;
    // Each cloud that falls back picks its own tile, so the sky is not one repeated tile.
    const Tile fallback = sources.Prefabs != nullptr ? sources.Prefabs->GetRandomCloud() : nullptr;
    // The region's own cloud first, then the location's general one, then a default tile.
    std::string asset;
    if (location != nullptr && !location->CloudsByRegion.empty() && topTiles != nullptr) {
        const auto& regionTile = topTiles->GetTile(CloudCell(point));
        asset = location->GetCloudAsset(regionTile != nullptr ? RegionOf(regionTile->Name()) : 0);
    }
    // Tried when the region gave no path or one that is not available. The result is checked again
    // below, so an unavailable general cloud still ends in the fallback tile.
    if (location != nullptr && !CloudAssetAvailable(asset) && !location->Clouds.empty()) {
        asset = location->GetCloudAsset(-1);
    }
    if (CloudAssetAvailable(asset)) {
        PlaceCloudOnArrival(point, asset);
    } else {
        PlaceCloud(point, fallback);
    }
    // The window is 4 by 4 against a step of 3, so neighbours overlap by a cell: the cloud at x =
    // 3 collects from x 1 to 4, the one at 6 from 4 to 7. Collecting does not wait for the art to
    // load.
    for (int x = point.x - 2; x <= point.x + 1; ++x) {
        for (int y = point.y - 2; y <= point.y + 1; ++y) {
            for (const MapObject* object : ObjectsOn({x, y})) {
                collected.insert(object);
            }
        }
    }
}

void MapCloudsComponent::PlaceCloud(IsoCell point, const std::shared_ptr<const engine::TileAsset>& tile)
{
    engine::Tilemap* clouds = _clouds.Get();
    if (clouds == nullptr || tile == nullptr) {
        return;
    }
    // Unlocked, so that fading can change the tile's colour.
    clouds->SetTile(CloudCell(point), tile);
    clouds->SetTileFlags(CloudCell(point), engine::TileFlags::None);
}

void MapCloudsComponent::PlaceCloudOnArrival(IsoCell point, const std::string& assetPath)
{
    const AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || assets->Loader == nullptr) {
        return;
    }
    const std::weak_ptr<const bool> alive = _alive.Token();
    // Everything is captured by value because the art may arrive after this call has returned. Art
    // that comes back null leaves the cell without a cloud.
    auto place = [this, alive, point, assetPath](const AssetsLoader::Loaded<engine::Sprite>& art) {
        if (!alive.expired() && art != nullptr) {
            // The stand-in draws the art's tile as a cloud of its name.
            PlaceCloud(point, std::make_shared<const TileBase>(assetPath, BasePrefabs::CloudLook));
        }
    };
    assets->Loader->Load<engine::Sprite>(assetPath).Then(place);
}

void MapCloudsComponent::LockStoryObjectsOutsideClouds() const
{
    if (Map == nullptr) {
        return;
    }
    for (MapObject* object : Map->MapObjects()) {
        // Meaningful only after AddClouds has settled which objects carry the component.
        const bool outside = !object->HasMapComponent<MapObjectUnderCloudComponent>();
        if (outside && object->HasMapComponent<MapObjectStoryComponentAbstract>()) {
            object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(NO_CLOUD_KEY);
        }
    }
}

bool MapCloudsComponent::IsGround(IsoCell cell) const
{
    return Map != nullptr && Map->TileMatrix != nullptr && Map->TileMatrix->IsGroundTile(cell);
}

bool MapCloudsComponent::IsTileExist(IsoCell cell) const
{
    return Map != nullptr && Map->TileMatrix != nullptr && Map->TileMatrix->IsTileExist(cell);
}

std::vector<MapObject*> MapCloudsComponent::ObjectsOn(IsoCell cell) const
{
    // Most cells of an island are bare: they are told by the matrix alone.
    const IsoTileMatrixAbstract* matrix = Matrix();
    if (matrix == nullptr || !matrix->IsTileWithObjects(cell)) {
        return {};
    }
    // Map needs no check of its own here: a matrix was found, and it comes from Map.
    return Map->MapObjectsOn(cell);
}

const IsoTileMatrixAbstract* MapCloudsComponent::Matrix() const
{
    return Map != nullptr ? Map->TileMatrix.get() : nullptr;
}

// Decides whether an object stops the opening wave. Hidden objects and those whose model has an
// interaction component let it pass.
bool MapCloudsComponent::BlocksCell(const MapObject& mapObject)
{
    const UserMapObject& model = *mapObject.UserMapObject;
    if (!mapObject.IsShowed() || model.HasUserMapComponent<UserMapObjectInteractionComponent>()) {
        return false;
    }
    // An object on its way out lets the wave through; one left standing as removed does not.
    const auto* locks = mapObject.GetMapComponent<MapObjectLockKeysComponent>();
    // All four conditions are needed. An object without a lock component therefore still blocks,
    // even when its model is marked removed.
    const bool leaving = locks != nullptr && !locks->HasKey(KEPT_REMOVED_KEY) && model.IsRemoved
        && !mapObject.HasMapComponent<StoryObjectNotRemovableComponent>();
    return !leaving;
}
