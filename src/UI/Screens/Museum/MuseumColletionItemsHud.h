#pragma once
// The HUD's celebration of found museum parts: over the game it shows the
// collection's exhibit with a light and an owned/needed counter and adds the
// new parts one by one, collection after collection. A collection completed
// during the show opens the museum on it once the panel has faded out.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine
class AbstractWindow;
class Item;
class MuseumCollectionItem;
class UserCollection;
class WindowsController;

class MuseumColletionItemsHud : public engine::Component {
public:
    static constexpr float OPEN_DELAY = 1.5f;
    static constexpr float OPEN_DELAY_SHORT = 0.1f;
    static constexpr float FADE_IN_TIME = 0.75f;
    static constexpr float FADE_OUT_TIME = 0.5f;
    static constexpr float CLOSE_DELAY = 1.5f;
    static constexpr float NEXT_PART_DELAY = 0.15f;
    static constexpr float CHANGE_COLLECTION_DELAY = 0.35f;
    static constexpr float LIGHT_TIME = 0.1f;

    // One found part, with the parts of its collection owned when it was noted.
    struct ItemCollection {
        ItemCollection(std::shared_ptr<Item> item, std::shared_ptr<UserCollection> collection);

        std::shared_ptr<Item> collectionItem;
        int collectionID = 0;
        std::shared_ptr<UserCollection> userCollection;
        int collectionProgress = 0;
    };

    // Binds "museumLight", the exhibit "museumCollectionItem" and the counter
    // "collectionProgessField" on the template's root.
    static MuseumColletionItemsHud& Attach(engine::GameObject& root);

    // Listens, for the panel's life, to the first flights of items; `windows`
    // is the stack whose tutorial windows it waits for and where the museum opens.
    void Init(WindowsController* windows);
    void OnDroppedItemValueChanged(const std::shared_ptr<Item>& item);
    void ShowHud(bool delay);
    void ShowHudEvent(AbstractWindow* window);
    void HideHud();
    void ShowDropCollectionAnim();
    engine::Promise<void> ChangeCurrentCollection(bool needTranslate);
    // Takes out the entry of the collection with the fewest parts owned, the earliest of
    // equal ones; the collection must have one.
    ItemCollection GetFirstFromCollection(int collectionID);
    engine::Promise<void> HideMuseumLight();
    engine::Promise<void> ShowMuseumLight();
    void UpdateCountText(int progress);
    int GetCollectionCountInCollectingByCollectionID(int collectionID) const;

    bool Opened() const { return opened; }
    const std::optional<ItemCollection>& CurrentCollection() const { return currentCollection; }

    engine::Handle<engine::Image> museumLight;
    engine::Handle<MuseumCollectionItem> museumCollectionItem;
    engine::Handle<engine::Text> collectionProgessField;

protected:
    void OnDestroy() override;

private:
    void OnCreated();
    // After `seconds` of game time, while the panel lives.
    void After(float seconds, std::function<void()> action);
    engine::Promise<void> FadeTo(float alpha, float duration);
    engine::Promise<void> ScaleLightTo(float share);
    // The fewest parts owned among the queued entries of the current collection, less one, not below 0.
    int StartProgress() const;
    void OpenCurrentCollection();

    engine::Vector3 museumLightDefaultScale{1, 1, 1};
    engine::Vector3 collectionProgressFieldDefaultScale{1, 1, 1};
    std::vector<ItemCollection> collecting;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<WindowsController> _windows;
    bool opened = false;
    std::optional<ItemCollection> currentCollection;
    bool isCollectionComplete = false;
    engine::Tween _fade;
    engine::Disposable _droppedItems;
    engine::Disposable _allClosed;
};
