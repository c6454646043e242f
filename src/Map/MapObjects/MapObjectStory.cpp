/*
 * Reads the story model through a checked cast, so that a model of another kind yields empty
 * results, and carries out the removal. PrettyRemove takes the out items, marks the object as
 * removed and then either drops them at once for a ruin or opens the clouds and calls PlayRemoval.
 * PlayRemoval starts two independent waits: the animation's end takes the object off its
 * container, and the entity's remove time triggers the drop. DropOf prepares that drop beforehand,
 * so it needs nothing from the object later.
 */
#include "Map/MapObjects/MapObjectStory.h"

#include "Game.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapIsland.h"
#include "Map/ObjectAnimHelper.h"
#include "Static/Entities/EntityStory.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <utility>

namespace {

constexpr float OPEN_CLOUDS_SECONDS = 0.5f;

// The items go whether or not the object is still on the map by then.
void DropItems(const std::vector<ItemCount>& items, int areaId, engine::Vector3 from)
{
    // The counters are credited apart from the HUD, so a missing HUD costs the player only the
    // display.
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(items, areaId);
    }
    if (HUD* hud = Game::HUD.Get()) {
        hud->DropController().DropItems(items, from, true);
    }
}

} // namespace

UserMapStoryObject* MapObjectStory::StoryObject() const { return dynamic_cast<UserMapStoryObject*>(UserMapObject.get()); }

std::vector<ItemCount> MapObjectStory::OutItems() const
{
    const UserMapStoryObject* story = StoryObject();
    return story != nullptr ? story->OutItems() : std::vector<ItemCount>{};
}

const EntityStory* MapObjectStory::StoryEntity() const
{
    const UserMapStoryObject* story = StoryObject();
    return story != nullptr ? story->StoryEntity() : nullptr;
}

MapIsland* MapObjectStory::Island() const { return dynamic_cast<MapIsland*>(Container()); }

// A cell of (10, 8) with an offset of (2, 1) gives (8, 7).
IsoCell MapObjectStory::InsidePos() const
{
    const UserMapStoryObject* story = StoryObject();
    const IsoCell cell = Position();
    return story != nullptr ? IsoCell{cell.x - story->DiffPos.x, cell.y - story->DiffPos.y} : cell;
}

IsoCell MapObjectStory::InsideSize() const
{
    const EntityStory* entity = StoryEntity();
    return entity != nullptr ? IsoCell{entity->InsideSizeX, entity->InsideSizeY} : IsoCell{0, 0};
}

std::vector<IsoCell> MapObjectStory::AllInsidePoints(int border) const
{
    std::vector<IsoCell> points;
    const IsoObjectContainer* container = IsoObject::Container();
    if (container == nullptr || container->TileMatrix == nullptr) {
        return points;
    }
    const IsoCell pos = InsidePos();
    const IsoCell size = InsideSize();
    // Each side has size + 2 * border cells, counted down from the inner position. With position
    // (8, 7), size (2, 3) and border 0, x runs 8, 7 and y runs 7, 6, 5, six cells in all; border 1
    // makes it x 9 to 6 and y 8 to 4, twenty cells. Those outside the matrix are left out.
    for (int x = pos.x + border; x > pos.x - size.x - border; --x) {
        for (int y = pos.y + border; y > pos.y - size.y - border; --y) {
            if (container->TileMatrix->IsTileExist(x, y)) {
                points.push_back({x, y});
            }
        }
    }
    return points;
}

void MapObjectStory::SetContent(engine::GameObject* content)
{
    MapObjectLocation::SetContent(content);
    const EntityStory* entity = StoryEntity();
    if (content != nullptr && entity != nullptr && entity->AnimName.has_value()) {
        AddMapComponent<MapObjectAnimQueueComponent>().SetIdleAnim(*entity->AnimName);
    }
}

void MapObjectStory::PrettyRemove(bool needRemoveAnim)
{
    const UserMapStoryObject* story = StoryObject();
    std::vector<ItemCount> items = story != nullptr ? story->OutItems() : std::vector<ItemCount>{};
    if (story == nullptr || !story->IsRemoved || _wasRemoved) {
        return;
    }
    // Set before any effect, so that a second call cannot drop the items twice; it is spent even
    // when needRemoveAnim is false.
    _wasRemoved = true;
    // Such an object stays as a ruin: it gives its items at once and takes no more taps.
    if (story->NotRemoveAfter()) {
        DropOf(std::move(items))();
        AddMapComponent<MapObjectLockKeysComponent>().AddKey(REMOVED_LOCK_KEY);
        return;
    }
    const MapIsland* island = Island();
    if (MapCloudsComponent* clouds = island != nullptr ? island->GetMapComponent<MapCloudsComponent>() : nullptr;
        clouds != nullptr && NeedOpenCloudsByRemove) {
        clouds->OpenCloudsByObject(*this, OPEN_CLOUDS_SECONDS);
    }
    if (auto* underCloud = GetMapComponent<MapObjectUnderCloudComponent>(); underCloud != nullptr && NeedToSetAvailable) {
        underCloud->IsAvailable.SetValue(true);
    }
    if (needRemoveAnim) {
        PlayRemoval(std::move(items));
    }
}

void MapObjectStory::PlayRemoval(std::vector<ItemCount> items)
{
    engine::Handle<MapObjectStory> self(this);
    // The object may be destroyed or taken off its map during the animation, so both it and its
    // container are looked up again at the end.
    ObjectAnimHelper::ByAnim(*this).Then([self] {
        MapObjectStory* object = self.Get();
        IsoObjectContainer* container = object != nullptr ? object->IsoObject::Container() : nullptr;
        if (container != nullptr) {
            container->RemoveChild(*object);
        }
    });
    const EntityStory* entity = StoryEntity();
    const float removeTime = entity != nullptr ? entity->RemoveTime : 0.0f;
    // DropOf runs now, while the object still has its container and position; only the finished
    // drop waits. Without an entity the wait is 0 seconds.
    Utils::Wait(removeTime).Then([drop = DropOf(std::move(items))] { drop(); });
}

// The drop as things stand now: the object may have left the island when it runs.
std::function<void()> MapObjectStory::DropOf(std::vector<ItemCount> items) const
{
    // Copied into locals so that the lambda holds values and not `this`.
    Drop removeDrop = RemoveDrop;
    const bool dropOnRemove = DropOnRemove;
    // A removed model has left its map: the island says whose items they are.
    const MapBase* map = Container();
    const int areaId = map != nullptr ? map->Id() : MapId();
    const engine::Vector3 from = WorldPosition();
    return [items = std::move(items), removeDrop, dropOnRemove, areaId, from] {
        // RemoveDrop takes precedence, even with DropOnRemove off; with neither, the items are not
        // handed out.
        if (removeDrop) {
            removeDrop(items);
        } else if (dropOnRemove) {
            DropItems(items, areaId, from);
        }
    };
}
