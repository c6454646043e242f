/*
 * Gathers the values of pulled items in one badge and takes them to the counter in a single
 * flight. Of creates the badge inactive, AddItem registers each item with the promise of its pull,
 * and each arrival raises the count, the first one also showing the badge. When as many have
 * arrived as were registered, RunAnim waits, flies, lands the items, fades and destroys the badge.
 * All items of a pull must therefore be added before the last outstanding one arrives, or the
 * flight starts too early.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoostHelperItem.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/core/Waits.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// Returns null when the template, the view or the player container is missing, or when the
// template has no badge component, so the result needs a test.
SubmarineGameBoostHelperItem* SubmarineGameBoostHelperItem::Of(
    const std::string& helperType, SubmarineGameItemsContainer& itemsContainer)
{
    SubmarineGameController* controller = itemsContainer.Controller();
    SubmarineGameView* view = itemsContainer.GameView();
    if (controller == nullptr || !controller->BoostHelperTemplate || view == nullptr || view->PlayerContainer() == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = controller->BoostHelperTemplate->Instantiate(&view->PlayerContainer()->GetGameObject());
    // Show reads this scale back as the size to grow to.
    copy.GetTransform().SetLocalScale({1, 1, 1});
    auto* badge = copy.GetComponent<SubmarineGameBoostHelperItem>();
    if (badge != nullptr) {
        badge->Init(helperType, itemsContainer);
    }
    return badge;
}

void SubmarineGameBoostHelperItem::Init(const std::string& helperType, SubmarineGameItemsContainer& itemsContainer)
{
    _helperType = helperType;
    _itemsContainer = &itemsContainer;
    if (SubmarineGameItemsPool* pool = itemsContainer.ItemsPool()) {
        // Borrowed from the pool as the badge's picture, not one of the gathered items; RunAnim
        // gives it back at the end.
        _mainItem = pool->GetItemFromPoolByType(helperType, GetGameObject());
    }
    if (_mainItem != nullptr) {
        _mainItem->GetGameObject().SetAsFirstSibling();
        if (engine::Collider2D* collider = _mainItem->GetCollisionBounds()) {
            // The picture must not take part in collisions as a real item would.
            collider->SetEnabled(false);
        }
    }
    GetGameObject().SetActive(false);
}

void SubmarineGameBoostHelperItem::AddItem(SubmarineGameItem& item, engine::Promise<void> animCompleteDeferred)
{
    _items.emplace_back(&item);
    _animPromises.push_back(animCompleteDeferred);
    engine::Handle<SubmarineGameBoostHelperItem> self(this);
    engine::Handle<SubmarineGameItem> pulled(&item);
    // Read now because the item may be gone when its promise resolves. Its value still counts
    // then, and so does its arrival, without which the badge would wait forever for the full
    // number.
    const int value = item.Value();
    animCompleteDeferred.Done([self, pulled, value] {
        SubmarineGameBoostHelperItem* badge = self.Get();
        if (badge == nullptr) {
            return;
        }
        if (SubmarineGameItem* arrived = pulled.Get()) {
            badge->OnAnyResolve(*arrived);
        } else {
            badge->Arrived(value);
        }
    });
}

void SubmarineGameBoostHelperItem::OnAnyResolve(SubmarineGameItem& item) { Arrived(item.Value()); }

void SubmarineGameBoostHelperItem::Arrived(int value)
{
    // Items worth 2, 2 and 5 show x2, x4 and x9; the third arrival makes 3 of 3 and starts the
    // flight. The text is updated first, so the badge leaves with the full sum.
    ++_completedCount;
    UpdateCount(_count + value);
    if (_completedCount == static_cast<int>(_items.size())) {
        RunAnim();
    }
}

void SubmarineGameBoostHelperItem::UpdateCount(int count)
{
    _count = count;
    if (_text != nullptr) {
        _text->SetText("x" + std::to_string(count));
    }
    // Only the first update plays the entrance; later ones change the text alone.
    if (!_showed) {
        _showed = true;
        Show();
    }
}

void SubmarineGameBoostHelperItem::Show()
{
    GetGameObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    // Kept before the scale is set to zero, as it is the goal of the growth. OutBack overshoots
    // that goal slightly before settling.
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({0, 0, 0});
    _tweens.push_back(engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, scale, 0.5f)
                          .SetEase(engine::Ease::OutBack)
                          .SetLink(LifeToken()));
    if (_canvasGroup != nullptr) {
        engine::CanvasGroup* group = _canvasGroup;
        group->SetAlpha(0);
        _tweens.push_back(engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
            1.0f, 0.5f)
                              .SetEase(engine::Ease::OutBack)
                              .SetLink(LifeToken()));
    }
}

engine::Promise<void> SubmarineGameBoostHelperItem::RunAnim()
{
    // A second call returns an already resolved promise, not the one of the flight under way.
    if (_isRun || _itemsContainer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    _isRun = true;
    SubmarineGameItemsContainer& container = *_itemsContainer;
    // Every type other than coin goes to the battery icon, bonuses included.
    engine::RectTransform* target = _helperType == "coin" ? container.CollectCoinIcon() : container.CollectBatteryIcon();
    container.OnBoostHelperStartAnim(*this);
    engine::Handle<SubmarineGameBoostHelperItem> self(this);
    engine::Promise<void> done;
    // As long as the entrance tweens, so a badge whose only item has just arrived can finish
    // growing before it leaves.
    engine::Waits::Seconds(0.5f)
        .Then([self, target] {
            engine::Promise<void> arrived;
            SubmarineGameBoostHelperItem* badge = self.Get();
            if (badge == nullptr) {
                // Returned unresolved, which ends the chain: with the badge gone, neither the
                // later steps nor the promise given to the caller will complete.
                return arrived;
            }
            if (SubmarineGameWindow* window = badge->_itemsContainer->Window()) {
                badge->GetGameObject().SetParent(&window->GetGameObject(), true);
            }
            badge->_tweens.push_back(SubmarineGameItem::FlightTween(
                badge->GetTransform(), target, [arrived]() mutable { arrived.Resolve(); }));
            return arrived;
        })
        .Then([self] {
            engine::Promise<void> faded;
            SubmarineGameBoostHelperItem* badge = self.Get();
            if (badge == nullptr) {
                return faded;
            }
            std::vector<SubmarineGameItem*> items;
            for (const auto& item : badge->_items) {
                if (SubmarineGameItem* alive = item.Get()) {
                    items.push_back(alive);
                }
            }
            // The items land when the badge reaches the icon, before the fade. Destroyed ones are
            // left out of the list, though their values stay in the number shown.
            badge->_itemsContainer->AfterFlyItems(items);
            engine::CanvasGroup* group = badge->_canvasGroup;
            if (group == nullptr) {
                faded.Resolve();
                return faded;
            }
            badge->_tweens.push_back(engine::Tween::To([group] { return group->Alpha(); },
                [group](float alpha) { group->SetAlpha(alpha); }, 0.0f, SubmarineGameItem::HIDE_TIME)
                                         .SetLink(badge->LifeToken())
                                         .OnComplete([faded]() mutable { faded.Resolve(); }));
            return faded;
        })
        .Done([self, done]() mutable {
            if (SubmarineGameBoostHelperItem* badge = self.Get()) {
                if (badge->_mainItem != nullptr) {
                    if (SubmarineGameItemsPool* pool = badge->_itemsContainer->ItemsPool()) {
                        // The picture goes back before the badge's object is destroyed, since it
                        // was taken from the pool for that object and is to be used again.
                        pool->AddItemToPool(*badge->_mainItem);
                    }
                    badge->_mainItem = nullptr;
                }
                Destroy(&badge->GetGameObject());
            }
            done.Resolve();
        });
    return done;
}

void SubmarineGameBoostHelperItem::OnDestroy()
{
    // The tween callbacks hold the transform and the canvas group directly, so none may run once
    // the badge is gone.
    for (engine::Tween& tween : _tweens) {
        tween.Kill();
    }
}
