/*
 * Builds and runs the scene of a story island on top of MapBase. Init is a promise chain in which
 * the base map comes first, then the bubble, quest and timer components, then clouds, roads, the
 * opening of clouds, and last the per-object panels, taps and scripts. The steps find each other's
 * work through map components, so the step that opens clouds needs the one that fills them to have
 * run. Once the island is up, model changes arrive through OnUserMapObjectUpdated, which creates,
 * updates or removes the matching scene object.
 */
#include "Map/MapIsland.h"

#include "Game.h"
#include "IsoEngine/StoryTileMatrix.h"
#include "IsoEngine/StoryTileMatrixOLD.h"
#include "Map/Components/MapAutoClickComponent.h"
#include "Map/Components/MapBalloonComponent.h"
#include "Map/Components/MapChestsBubblesComponent.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapEnergyBubblesComponent.h"
#include "Map/Components/MapIslandBeagleComponent.h"
#include "Map/Components/MapJungleBubblesComponent.h"
#include "Map/Components/MapObjectBuildPanelComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/MapPufPufComponent.h"
#include "Map/Components/MapQuestComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Components/MapTimerComponent.h"
#include "Map/Components/MapTopBindComponent.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/LocationObjectBuilder.h"
#include "Map/MapObjectPlayer.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/MapObjectStoryFactory.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapStoryPlayerComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <utility>

namespace {

// Upper bounds of the loading stages on one 0 to 1 scale; they must stay in rising order or the
// reported progress would run backwards.
constexpr float BASE_SHARE = 0.6f;
constexpr float CLOUDS_END = 0.8f;
constexpr float ROADS_END = 0.9f;

// Continuations hold this handle instead of a bare this, because the map can be destroyed while a
// promise is pending; the handle then tests as empty.
engine::Handle<MapIsland> HandleOf(MapIsland& map) { return engine::Handle<MapIsland>(&map); }

// -1 on an object that asks for items means "at once", as a tap right away.
float ClickTime(float seconds, bool hasInItems) { return hasInItems && seconds == -1.0f ? 1.0f : seconds; }

} // namespace

// Keeps the order GetAvailablePositions returns and takes the first cell that passes, so that
// order decides where the player lands.
std::optional<IsoCell> MapIsland::OpenedPlaceFor(const MapObject& player) const
{
    // Null on a map without a cloud tilemap, and also until CreateClouds has added the component;
    // in both cases the first available cell wins.
    const MapCloudsComponent* clouds = GetMapComponent<MapCloudsComponent>();
    for (IsoCell cell : GetAvailablePositions(player, player.Position(), false, false)) {
        if (clouds == nullptr || clouds->IsPointOpened(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

MapObjectStoryPersComponent* MapIsland::PlayerComponent() const
{
    const MapObject* player = Player.Get();
    return player != nullptr ? player->GetMapComponent<MapObjectStoryPersComponent>() : nullptr;
}

// A cast of a null matrix gives null too, so callers need one check for both a matrix not yet made
// and one without the story interface.
IStoryTileMatrix* MapIsland::StoryTileMatrix() const { return dynamic_cast<IStoryTileMatrix*>(TileMatrix.get()); }

// The pointer is borrowed from Editor, which keeps ownership; it is null until CreateEditor has
// run.
StoryDynamiteController* MapIsland::DynamiteController() const { return dynamic_cast<StoryDynamiteController*>(Editor.get()); }

std::vector<MapObjectStory*> MapIsland::StoryObjects() const
{
    std::vector<MapObjectStory*> found;
    for (MapObject* object : MapObjects()) {
        if (auto* story = dynamic_cast<MapObjectStory*>(object)) {
            found.push_back(story);
        }
    }
    return found;
}

// Matches by the address of the model, not by an id or by equal content, so a second model object
// describing the same thing is not found.
MapObjectStory* MapIsland::GetStoryObject(const ::UserMapObject& userMapObject) const
{
    for (MapObjectStory* story : StoryObjects()) {
        if (story->UserMapObject.get() == &userMapObject) {
            return story;
        }
    }
    return nullptr;
}

IsoCell MapIsland::PlayerCell() const
{
    const MapObject* player = Player.Get();
    return player != nullptr ? player->Position() : IsoCell{0, 0};
}

// The optimised matrix is chosen only for a loaded user with the option set; without a user the
// other one is made.
std::unique_ptr<IsoTileMatrixAbstract> MapIsland::CreateTileMatrix()
{
    if (Game::User != nullptr && Game::User->IslandOptimization) {
        return std::make_unique<::StoryTileMatrix>(Tilemap.Get(), SceneTileType);
    }
    return std::make_unique<StoryTileMatrixOLD>(Tilemap.Get(), SceneTileType);
}

// A null target skips the tile type test and asks only whether something blocks the cell. With a
// target but no matrix the answer is no, since the tile type can't be checked.
bool MapIsland::IsTileFree(IsoCell cell, const IsoObject* target) const
{
    if (target != nullptr && (TileMatrix == nullptr || !target->CanPlaceOnTileType(TileMatrix->GetTileType(cell)))) {
        return false;
    }
    const IStoryTileMatrix* tiles = StoryTileMatrix();
    if (tiles == nullptr) {
        return true;
    }
    for (const IsoObject* inside : tiles->GetStoryTileInsideObjects(cell)) {
        // The target is passed over so that an object already standing here doesn't block itself.
        // Hidden objects and those that can be moved through don't block either.
        if (inside != target && !inside->CanMoveThrow() && inside->IsShowed()) {
            return false;
        }
    }
    return true;
}

void MapIsland::CreateEditor() { Editor = std::make_unique<StoryDynamiteController>(*this); }

void MapIsland::CreateFactory() { Factory = std::make_unique<MapObjectStoryFactory>(*this); }

// UserStory is set before the base initialisation, so whatever that step creates can already read
// it. It stays null when there is no user or the user has no stories.
engine::Promise<void> MapIsland::Init(Progress onProgress)
{
    const int areaId = Id();
    if (Game::User != nullptr && Game::User->UserStories != nullptr) {
        UserStory = &Game::User->UserStories->GetLocationById(areaId);
    }
    if (Game::User != nullptr && Game::User->UserMapAlarms != nullptr) {
        Game::User->UserMapAlarms->CheckMapDataOnce(areaId);
    }
    // Shared because the callback is used by several continuations that run after this call has
    // returned.
    auto report = std::make_shared<Progress>(std::move(onProgress));
    auto at = [report](float fraction) {
        if (*report) {
            (*report)(fraction);
        }
    };
    engine::Handle<MapIsland> self = HandleOf(*this);
    return MapBase::Init([at](float f) { at(BASE_SHARE * f); })
        .Then([self, at] {
            // A map destroyed during loading makes the remaining steps do nothing while the chain
            // still resolves; MapLoader::CreateMap tests its own handle afterwards and rejects the
            // load.
            if (!self) {
                return engine::Promise<void>::Resolved();
            }
            self->AddMapComponent<MapJungleBubblesComponent>();
            self->AddMapComponent<MapQuestComponent>();
            self->AddMapComponent<MapDeferredsComponent>();
            self->AddMapComponent<MapBalloonComponent>();
            self->AddMapComponent<MapPufPufComponent>();
            self->AddMapComponent<MapTopBindComponent>();
            self->AddMapComponent<MapTimerComponent>();
            self->AddMapComponent<MapEnergyBubblesComponent>();
            self->AddMapComponent<MapChestsBubblesComponent>();
            self->AddMapComponent<MapIslandBeagleComponent>();
            // Maps the clouds' own 0 to 1 onto their stretch of the scale: half filled gives 0.6 +
            // 0.2 * 0.5 = 0.7.
            return self->CreateClouds([at](float f) { at(BASE_SHARE + (CLOUDS_END - BASE_SHARE) * f); });
        })
        .Then([self] { return self ? self->CreateRoads() : engine::Promise<void>::Resolved(); })
        .Then([self, at] {
            at(ROADS_END);
            return self ? self->OpenClouds() : engine::Promise<void>::Resolved();
        })
        .Then([self, at] {
            at(1.0f);
            if (MapIsland* map = self.Get()) {
                map->DrawBuildPanels();
                map->CreateAutoClickersAndCamera();
                map->RunDefaultScripts();
            }
        });
}

// Looks for the node under this map's "Grid" object; a missing grid, a missing node and a node
// without a tilemap all give null, which callers take as an island without that layer.
engine::Tilemap* MapIsland::GridTilemap(const char* name) const
{
    const engine::GameObject* grid = GetGameObject().Find("Grid");
    const engine::GameObject* node = grid != nullptr ? grid->Find(name) : nullptr;
    return node != nullptr ? node->GetComponent<engine::Tilemap>() : nullptr;
}

engine::Promise<void> MapIsland::CreateClouds(const Progress& progress)
{
    engine::Tilemap* tilemap = GridTilemap("Clouds");
    // No component is added here, so OpenClouds and OpenedPlaceFor later find none and treat the
    // island as cloudless.
    if (tilemap == nullptr) {
        return Utils::NextFrame();
    }
    auto& clouds = AddMapComponent<MapCloudsComponent>();
    clouds.Init(*tilemap);
    // Read once and captured by value, so the cell the filling starts from is the same one marked
    // as opened afterwards, even if the player has moved meanwhile. Without a player both use (0,
    // 0).
    const IsoCell start = PlayerCell();
    engine::Handle<MapIsland> self = HandleOf(*this);
    // The component is looked up again through the handle, since a reference to it could dangle if
    // the map goes during the filling.
    return clouds.FillContainer({start}, progress).Then([self, start] {
        if (MapCloudsComponent* opened = self ? self->GetMapComponent<MapCloudsComponent>() : nullptr) {
            opened->SetPointOpened(start);
        }
    });
}

// The roads layer is optional: without its tilemap the step adds nothing and still resolves.
engine::Promise<void> MapIsland::CreateRoads()
{
    if (engine::Tilemap* tilemap = GridTilemap("Roads")) {
        AddMapComponent<MapRoadsComponent>().Init(*tilemap);
    }
    return Utils::NextFrame();
}

engine::Promise<void> MapIsland::OpenClouds()
{
    if (MapCloudsComponent* clouds = GetMapComponent<MapCloudsComponent>()) {
        // Both places are opened because a returning player may stand far from the start: with the
        // player at (12, 7) and a start at (3, 3), clouds open from each of them.
        std::vector<IsoCell> from{PlayerCell()};
        if (const auto* location = UserMap().GetUserMapComponent<UserMapLocationStatic>()) {
            from.push_back({location->StartPosition.x, location->StartPosition.y});
        }
        clouds->OpenCloudsByPoints(from, 0.0f);
    }
    return Utils::NextFrame();
}

void MapIsland::DrawBuildPanels()
{
    for (MapObjectStory* story : StoryObjects()) {
        const EntityStory* entity = story->StoryEntity();
        // An absent panel and an empty icon name both mean that the object has no build panel.
        if (entity == nullptr || !entity->BuildPanel.has_value() || entity->BuildPanel->empty()) {
            continue;
        }
        engine::Handle<MapObjectStory> object(story);
        // The content may arrive after this loop has ended or the object has been removed, so the
        // icon is copied into the handler and the object is reached through a handle.
        story->LoadContentPromise.Then([object, icon = *entity->BuildPanel] {
            if (MapObjectStory* loaded = object.Get()) {
                loaded->AddMapComponent<MapObjectBuildPanelComponent>().ShowIcon(icon);
            }
        });
    }
}

void MapIsland::CreateAutoClickersAndCamera()
{
    for (MapObjectStory* story : StoryObjects()) {
        const EntityStory* entity = story->StoryEntity();
        if (entity == nullptr) {
            continue;
        }
        // With items asked for, a time of -1 becomes 1 and a tap is added; without them it stays
        // -1 and fails the tests below. Zero passes them, and other negative times add nothing.
        const bool hasInItems = !entity->InItems().empty();
        const float onClouds = ClickTime(entity->ClickOnCloudClearTime, hasInItems);
        const float onItems = ClickTime(entity->ClickOnEnoughItemsTime, hasInItems);
        const float onQuest = ClickTime(entity->ClickOnQuestAvailableTime, hasInItems);
        if (onClouds >= 0.0f) {
            story->AddMapComponent<MapAutoClickComponent>().AddAutoClickOnCloudsClear(onClouds);
        }
        if (onItems >= 0.0f) {
            story->AddMapComponent<MapAutoClickComponent>().AddAutoClickOnEnoughItemsTime(onItems);
        }
        if (onQuest >= 0.0f) {
            story->AddMapComponent<MapAutoClickComponent>().AddAutoClickOnQuestAvailableTime(onQuest);
        }
    }
}

void MapIsland::RunDefaultScripts()
{
    for (MapObjectPersComponent* character : GetComponentsInChildren<MapObjectPersComponent>()) {
        character->RunDefaultScript();
    }
}

// Called by MapLoader::CreateMap after the map counts as shown. The next quest is tried without
// waiting for the base step's promise, which is what the caller gets.
engine::Promise<void> MapIsland::InitAfter()
{
    engine::Promise<void> after = MapBase::InitAfter();
    if (const auto* quests = UserMap().GetUserMapComponent<UserMapQuestComponent>(); quests != nullptr && quests->UserQuests != nullptr) {
        quests->UserQuests->TryRunNext();
    }
    return after;
}

void MapIsland::CreatePlayer()
{
    // A map that already has its player keeps it, so repeated calls don't make a second figure.
    if (Player) {
        return;
    }
    auto& player = CreateIsoObject<MapObjectPlayer>({1, 1});
    player.GetGameObject().SetName(PLAYER_NAME);
    AddChild(player);
    std::shared_ptr<::UserMapObject> model = LocationObjectBuilder::PlayerModel(*this);
    // The component has to be added before the next call, which moves the model away and leaves
    // this pointer empty.
    model->AddUserMapComponent<UserMapStoryPlayerComponent>();
    LocationObjectBuilder::MakePlayer(*this, player, std::move(model));
    player.GetGameObject().SetName(PLAYER_NAME);
}

void MapIsland::SetPlayerPosition()
{
    MapBase::SetPlayerPosition();
    MapObject* player = Player.Get();
    if (player == nullptr) {
        return;
    }
    // Has to come before the test below, so that the cell being checked is the one the player
    // would really start on.
    MoveFromOriginToStart(*player);
    if (!CanAddChild(*player, player->Position())) {
        // When no opened cell can take the player, the figure stays where it is.
        if (std::optional<IsoCell> opened = OpenedPlaceFor(*player)) {
            player->SetPosition(*opened, true, true);
        }
    }
}

void MapIsland::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e)
{
    const auto story = std::dynamic_pointer_cast<UserMapStoryObject>(e.UserMapObject);
    // Models that aren't story objects, and events reaching a disposed island, are left to the
    // base class.
    if (story == nullptr || Disposed) {
        MapBase::OnUserMapObjectUpdated(e);
        return;
    }
    // A removed object has left its map by the time its event comes.
    if (story->UserMap != nullptr && story->UserMap != &UserMap()) {
        // The event belongs to another map. A null map passes on purpose, so that a removed object
        // still reaches the removal below.
        return;
    }
    if (MapObjectStory* shown = GetStoryObject(*story)) {
        // The object is on screen, so a removal plays out on it and any other change refreshes it
        // in place; neither path makes a new scene object.
        if (story->IsRemoved) {
            shown->PrettyRemove(true);
        } else {
            shown->UpdateByUserMapObject(story, false, true);
        }
        return;
    }
    // Nothing is shown for this model yet. One without a map is ignored, and a removed one is
    // created only if NotRemoveAfter says that it stays.
    if (story->UserMap != nullptr && (!story->IsRemoved || story->NotRemoveAfter())) {
        CreateMapObject(story, true);
    }
}
