#pragma once
// The item search on a story island: it finds the story object that gives the
// item (by its drops, else by a contract of a building) and shows it: the
// camera flies there and a hand points at it, a clip appears over it, it is
// tapped for the player, or the road to it lights up. With nothing on the
// island it falls back on the farm search or points at the HUD's home button.
// The search runs at once or spread over frames; both pick the same object.

#include "UI/FastSearch/ItemsProductionFastSearchController.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EntityStory;
class MapObject;
class TutorHand;

class ItemsStoryFastSearchController : public ItemsProductionFastSearchController {
public:
    using ExceptOf = std::vector<MapObject*>;
    using Entities = std::vector<std::shared_ptr<EntityStory>>;

    static constexpr const char* CLOSE_SCREEN_TAG = "ItemsStoryFastSearchController";
    static constexpr const char* GO_TO_STORY_OBJECT_TAG = "ISFastSearchController.GoToStoryObject";
    static constexpr const char* TOP_CLIP_LOCK_KEY = "TopClip";
    static constexpr int TOP_SORTING_ORDER = 101;
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr float TOP_CLIP_SECONDS = 3.0f;
    static constexpr float HAND_SECONDS = 3.0f;
    static constexpr float HOME_HAND_SECONDS = 2.0f;

    explicit ItemsStoryFastSearchController(std::shared_ptr<Item> item, IsoCell centerPoint = {0, 0});

    // For chaining.
    ItemsStoryFastSearchController& SetNeedHomeHand(bool val);

    void OnClickItem(bool checkShopIfCanBuy) override;
    void OnClickItemAsync();
    void CalculateEntity() override;
    // The found story object's entity, after going to it when `needGo`.
    std::shared_ptr<::Entity> CheckByItems(bool needGo);
    // None when nothing is found; rejected when the search itself failed.
    engine::Promise<std::shared_ptr<::Entity>> CheckByItemsAsync(bool needGo);

    // --- The search (a centre of (0, 0) stands for the player's cell)
    static MapObject* GetMapObject(const Item& item, IsoCell centerPoint = {0, 0}, const ExceptOf& exceptOf = {});
    static MapObject* GetMapObject(const Item& item, const ExceptOf& exceptOf)
    {
        return GetMapObject(item, {0, 0}, exceptOf);
    }
    static engine::Promise<engine::Handle<MapObject>> GetMapObjectAsync(
        const Item& item, IsoCell centerPoint = {0, 0}, const ExceptOf& exceptOf = {});
    static MapObject* GetByItemsOut(const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf = {});
    static MapObject* GetByContract(const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf = {});
    static engine::Promise<engine::Handle<MapObject>> GetByItemsOutAsync(
        const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf = {});
    static engine::Promise<engine::Handle<MapObject>> GetByContractAsync(
        const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf = {});
    // The island's story entities that drop the item, in catalogue order.
    static Entities GetAllEntitiesByItemsOut(const Item& item);
    // The buildings of the island's contracts that yield the item, in contract order; they may repeat.
    static Entities GetAllEntitiesByContract(const Item& item);
    static MapObject* GetNearestByEntities(const Entities& entities, IsoCell centerPoint, const ExceptOf& exceptOf = {});
    // The same as a routine of the game's routine host on the island, yielding
    // whenever a frame's budget is spent; rejected without a host or when the
    // island goes during the search.
    static engine::Promise<engine::Handle<MapObject>> GetNearestByEntitiesAsync(
        const Entities& entities, IsoCell centerPoint, const ExceptOf& exceptOf = {});

    // --- Showing (ItemsStoryFastSearchController.Show.cpp)
    // The object's entity at once; with `needGo` the screens close and the object is shown.
    static std::shared_ptr<::Entity> GoToStoryObject(MapObject& mapObject, bool needGo);
    static void GoToHomeHand();
    // False when this object has the hand already.
    static bool ShowTutorHand(MapObject& mapObject);
    static void CreateTopObject(MapObject& mapObject, const std::string& topName);

    // --- Shared by every search
    static inline engine::Handle<TutorHand> tutorHand;
    static inline engine::Handle<MapObject> _lastHandMapObject;
    static inline engine::Handle<MapObject> _topObject;
    static inline std::optional<engine::Promise<void>> _deletePromise;

private:
    // The fallbacks when the island had nothing: none for a story item, else
    // the home button's hand or the farm search.
    static void OnNothingOnIsland(const std::shared_ptr<Item>& item, bool needHomeHand);
    static void ShowStoryObject(MapObject& mapObject);

    IsoCell _centerPoint;
    bool _needHomeHand = false;
};
