/*
 * Turns a yes or no choice into a promise. The Of overloads narrow down to the one taking a
 * controller, which has Init prepare the window and then hands out its promise. Choose settles
 * that promise and closes the window, and OnDestroy settles it with false if it is still pending.
 * Where no window can be shown, the caller gets an already resolved false, so it needs no separate
 * failure path.
 */
#include "UI/Screens/Storage/StoreDecorWindow.h"

#include "Game.h"
#include "Map/Editor/MapObjectEditorWrapper.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/UserMapObjectDecorRewardComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Rewards/UserDecorReward.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace {

// Walks from the map object to its model, its reward component and the reward, giving null at the
// first missing link. The pointer is borrowed from the model's component and should not be stored.
const UserDecorReward* DecorRewardOf(const MapObject& mapObject)
{
    const UserMapObject* model = mapObject.UserMapObject.get();
    const auto* reward = model != nullptr ? model->GetUserMapComponent<UserMapObjectDecorRewardComponent>() : nullptr;
    return reward != nullptr ? reward->UserDecorReward().get() : nullptr;
}

// The layout names its texts by their keys; the player reads them in the player's language.
void LocalizeStoreDecorText(engine::Text* text, const char* key)
{
    if (text != nullptr) {
        text->SetText(Utils::Localize(key));
    }
}

} // namespace

engine::Promise<bool> StoreDecorWindow::Of(MapObjectEditorWrapper& movedObject)
{
    // The wrapper's handle may be empty, and there is then nothing to ask about.
    if (MapObject* mapObject = movedObject.MapObject.Get()) {
        return Of(*mapObject);
    }
    return engine::Promise<bool>::Resolved(false);
}

engine::Promise<bool> StoreDecorWindow::Of(MapObject& movedObject)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, movedObject) : engine::Promise<bool>::Resolved(false);
}

engine::Promise<bool> StoreDecorWindow::Of(WindowsController& windows, MapObject& movedObject)
{
    // Init replaces the promise, so it has to run before Answer copies it; a copy taken earlier
    // would never receive the choice. The object is captured by reference and must live until Init
    // has run.
    StoreDecorWindow* window =
        windows.ScreenChange<StoreDecorWindow>(false, [&movedObject](StoreDecorWindow& shown) { shown.Init(movedObject); });
    return window != nullptr ? window->Answer() : engine::Promise<bool>::Resolved(false);
}

bool StoreDecorWindow::IsNeeded(const MapObject& mapObject) { return DecorRewardOf(mapObject) != nullptr; }

bool StoreDecorWindow::IsDecorStore(const AbstractWindow& window)
{
    return dynamic_cast<const StoreDecorWindow*>(&window) != nullptr;
}

void StoreDecorWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    toStashBtn = TrainLayout::PlainButton(root, "toStashBtn");
    cancelBtn = TrainLayout::PlainButton(root, "cancelBtn");
    if (engine::GameObject* node = TrainLayout::Node(root, "entityIcon")) {
        entityIcon = &engine::RectTransform::Ensure(*node);
    }
    itemIcon = TrainLayout::Image(root, "itemIcon");
    count = TrainLayout::Text(root, "count");
    LocalizeStoreDecorText(TrainLayout::Text(root, "title"), "store_decor_title");
    // The label is searched under its own button, which lets both buttons name their text node
    // "text".
    for (const auto& [button, key] : {std::pair{toStashBtn.Get(), "to_stash"}, std::pair{cancelBtn.Get(), "cancel"}}) {
        if (button != nullptr) {
            LocalizeStoreDecorText(TrainLayout::Text(button->GetGameObject(), "text"), key);
        }
    }
    if (BasicButton* cancel = cancelBtn.Get()) {
        // Cancelling takes the same route as any other call of Close, so both answer false.
        _clicks.Add(cancel->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
    if (BasicButton* stash = toStashBtn.Get()) {
        _clicks.Add(stash->onClick().Subscribe([this](const engine::Unit&) { Choose(true); }));
    }
}

void StoreDecorWindow::Init(MapObject& movedObject)
{
    // Each showing needs its own unsettled promise. It is made before the early return below, so
    // an object without a reward still gets an answer.
    promise = engine::Promise<bool>();
    const UserMapObject* model = movedObject.UserMapObject.get();
    const std::shared_ptr<Entity> entity = model != nullptr ? model->Entity : nullptr;
    if (entityIcon && entity != nullptr) {
        IconPlacer::InstantiateEntityIconInsideRect(*entityIcon, entity.get()).Done();
    }
    const UserDecorReward* reward = DecorRewardOf(movedObject);
    if (reward == nullptr) {
        return;
    }
    // There may be no last reward, or no item for it; the icon then keeps what the layout gave it.
    const std::optional<ItemCount> last = reward->GetLastReward();
    const std::shared_ptr<Item> item = last ? last->GetItem() : nullptr;
    if (itemIcon && item != nullptr) {
        IconPlacer::LoadItemImage(itemIcon.Get(), *item).Done();
    }
    if (engine::Text* text = count.Get()) {
        // With 3 rewards left of a Max of 10 the text is "3/10".
        text->SetText(std::to_string(reward->GetLeftCount()) + "/" + std::to_string(reward->Max));
    }
}

void StoreDecorWindow::Choose(bool stash)
{
    // Only the first choice counts: after a true, neither a later Close nor OnDestroy can turn it
    // into false.
    if (promise.IsPending()) {
        promise.Resolve(stash);
    }
    // The base version is named explicitly, as this class's Close calls Choose and would recurse
    // without end.
    AbstractWindow::Close();
}

void StoreDecorWindow::Close() { Choose(false); }

void StoreDecorWindow::OnDestroy()
{
    // Clicks are cut off first, so none can reach Choose during the teardown.
    _clicks.Dispose();
    // A window destroyed without a choice never leaves its caller waiting.
    if (promise.IsPending()) {
        promise.Resolve(false);
    }
    AbstractWindow::OnDestroy();
}
