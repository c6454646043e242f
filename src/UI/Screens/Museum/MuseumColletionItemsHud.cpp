/*
 * Celebrates museum parts as they drop, one after another, in a panel that fades in and out. Each
 * dropped part joins the collecting queue; the first one opens the panel through ShowHud, after a
 * tutorial window has closed if need be. ShowDropCollectionAnim then takes one part at a time and
 * is called again when its animation ends, switching collections through ChangeCurrentCollection,
 * until the queue is empty. HideHud fades the panel out and, if a collection was completed, opens
 * the museum screen on it. The opened flag covers this whole run, so parts that arrive meanwhile
 * only join the queue.
 */
#include "UI/Screens/Museum/MuseumColletionItemsHud.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "Static/Museum/Collection.h"
#include "UI/Screens/Museum/MuseumCollectionItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The tutorial windows whose end a found part waits for.
constexpr const char* FARMER_PASS_TUTOR_WINDOW = "FarmerPassWindowTutor";
constexpr const char* BUBBLE_TUTOR_WINDOW = "BubbleWindowTutor";

engine::Promise<void> MuseumHudTweenEnd(engine::Tween tween)
{
    engine::Promise<void> ended;
    tween.OnComplete([ended]() mutable { ended.Resolve(); });
    return ended;
}

// A null part counts as already scaled, so a layout without the light or the counter does not hold
// up the animations waiting on it. The link ties the tween to the life of the part.
engine::Promise<void> ScaleMuseumHudPart(engine::Component* part, engine::Vector3 to, float duration)
{
    if (part == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<engine::Component> handle(part);
    return MuseumHudTweenEnd(engine::Tween::To([handle] { return handle ? handle->GetTransform().LocalScale() : engine::Vector3(); },
        [handle](engine::Vector3 scale) {
            if (handle) {
                handle->GetTransform().SetLocalScale(scale);
            }
        },
        to, duration)
                                 .SetLink(part->LifeToken()));
}

// Missing data gives 0, so any part with a progress of 1 or more counts as surplus and is skipped
// by the animation loop.
int MuseumHudPartsNeeded(const UserCollection* collection)
{
    return collection != nullptr && collection->CollectionData != nullptr ? collection->CollectionData->CountNeed() : 0;
}

int MuseumHudGroup(const UserCollection* collection)
{
    return collection != nullptr && collection->CollectionData != nullptr ? collection->CollectionData->Group : 0;
}

} // namespace

MuseumColletionItemsHud::ItemCollection::ItemCollection(std::shared_ptr<Item> item, std::shared_ptr<UserCollection> collection)
    : collectionItem(std::move(item)), userCollection(std::move(collection))
{
    // Both values are taken once, when the part is queued. The queue is ordered and counted by
    // these stored numbers, not by what the collection says later.
    collectionID = collectionItem != nullptr ? collectionItem->CollectionId : 0;
    // Counting the part in flight: it is this part that is being celebrated.
    collectionProgress = userCollection != nullptr ? userCollection->GetProgress(true) : 0;
    GameLogger::debug("id " + std::to_string(collectionID) + " progress " + std::to_string(collectionProgress));
}

MuseumColletionItemsHud& MuseumColletionItemsHud::Attach(engine::GameObject& root)
{
    auto& hud = root.AddComponent<MuseumColletionItemsHud>();
    hud.museumLight = TrainLayout::Image(root, "museumLight");
    if (engine::GameObject* item = TrainLayout::Node(root, "museumCollectionItem")) {
        hud.museumCollectionItem = &MuseumCollectionItem::Attach(*item);
    }
    hud.collectionProgessField = TrainLayout::Text(root, "collectionProgessField");
    hud.OnCreated();
    return hud;
}

void MuseumColletionItemsHud::OnCreated()
{
    if (museumLight) {
        // The scales are kept before anything shrinks the light and the counter, because
        // ScaleLightTo multiplies these originals.
        museumLightDefaultScale = museumLight->GetTransform().LocalScale();
    }
    if (collectionProgessField) {
        collectionProgressFieldDefaultScale = collectionProgessField->GetTransform().LocalScale();
    }
    auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    // FadeTo and ShowHud need the group, so one is added when the template has none. An alpha of 0
    // gives the first fade its starting point.
    canvasGroup = group != nullptr ? group : &GetGameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup->SetAlpha(0);
}

void MuseumColletionItemsHud::Init(WindowsController* windows)
{
    _windows = windows;
    collecting.clear();
    // The old subscription is dropped before a new one is made, so that a repeated Init does not
    // queue each part twice.
    _droppedItems.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _droppedItems = Game::User->Items->DroppedItemsAdd.Subscribe(
            [this](const std::shared_ptr<Item>& item) { OnDroppedItemValueChanged(item); });
    }
    GetGameObject().SetActive(false);
}

void MuseumColletionItemsHud::OnDroppedItemValueChanged(const std::shared_ptr<Item>& item)
{
    // Collection ids start at 1; an item with a lower one is no museum part.
    if (item == nullptr || item->CollectionId < 1) {
        return;
    }
    const UserMuseum* museum = Game::User != nullptr ? Game::User->UserMuseum.get() : nullptr;
    std::shared_ptr<UserCollection> collection = museum != nullptr ? museum->GetUserCollectionByID(item->CollectionId) : nullptr;
    if (collection == nullptr) {
        GameLogger::warning("MuseumColletionItemsHud collection " + std::to_string(item->CollectionId) + " not found in available_colls");
        return;
    }
    // Queued before the checks below, so the part is kept whichever path opens the panel: at once,
    // after a tutorial window, or in the run already going on.
    collecting.emplace_back(item, std::move(collection));
    if (opened) {
        return;
    }
    AbstractWindow* current = _windows ? _windows->CurrentScreen.Value().Get() : nullptr;
    if (current != nullptr && current->ClassName() == FARMER_PASS_TUTOR_WINDOW) {
        _allClosed = _windows->WindowClosedAllEvent.Subscribe([this](AbstractWindow* window) { ShowHudEvent(window); });
        return;
    }
    if (current != nullptr && current->ClassName() == BUBBLE_TUTOR_WINDOW) {
        // Several parts may arrive while this window is open, and each leaves a callback. The
        // first opens the panel; the others stop at the opened test in ShowHud.
        engine::Handle<MuseumColletionItemsHud> self(this);
        current->ClosePromise().Done([self] {
            if (self) {
                self->ShowHud(true);
            }
        });
        return;
    }
    ShowHud(true);
}

void MuseumColletionItemsHud::ShowHudEvent(AbstractWindow*)
{
    // One closing is enough. Kept alive, the subscription would call ShowHud again each time the
    // windows close.
    _allClosed.Dispose();
    ShowHud(false);
}

void MuseumColletionItemsHud::ShowHud(bool delay)
{
    if (opened || collecting.empty()) {
        return;
    }
    isCollectionComplete = false;
    // Set before the delay rather than after it, so a part that drops during the wait does not
    // start a second run.
    opened = true;
    After(delay ? OPEN_DELAY : OPEN_DELAY_SHORT, [this] {
        GetGameObject().SetActive(true);
        canvasGroup->SetBlocksRaycasts(true);
        // The part is only looked at here and stays in the queue; ShowDropCollectionAnim takes it
        // out when its turn comes.
        currentCollection = collecting.front();
        MuseumCollectionItem* item = museumCollectionItem.Get();
        if (item == nullptr) {
            return;
        }
        item->Init(currentCollection->userCollection, false).Done();
        // With the exhibit at zero scale, the PlayDrop below skips its shrinking half and just
        // grows the starting stage.
        item->HideItemImageImmediate();
        const int progress = StartProgress();
        UpdateCountText(progress);
        // Needed after Init, which returns early for the same collection and otherwise picks the
        // picture by the collection's own progress. The panel has to open on the stage before the
        // first queued part.
        item->UpdateCollectionItemProgress(progress).Done();
        engine::Handle<MuseumColletionItemsHud> self(this);
        FadeTo(1, FADE_IN_TIME)
            .Then([self, progress] {
                return self && self->museumCollectionItem ? self->museumCollectionItem->PlayDrop(progress)
                                                          : engine::Promise<void>::Resolved();
            })
            .Done([self] {
                if (self) {
                    self->ShowDropCollectionAnim();
                }
            });
    });
}

// Plays at most one part per call and comes back through the promise of its animation. With parts
// 3 and 4 of one collection and part 1 of another queued, it plays 3, then 4, then changes
// collection and plays 1, then closes the panel.
void MuseumColletionItemsHud::ShowDropCollectionAnim()
{
    while (true) {
        if (collecting.empty()) {
            HideHud();
            return;
        }
        // Parts of the collection on show go first, even if another collection's part was queued
        // earlier, which keeps the number of changes low.
        if (!currentCollection || GetCollectionCountInCollectingByCollectionID(currentCollection->collectionID) == 0) {
            const int previousGroup = currentCollection ? MuseumHudGroup(currentCollection->userCollection.get()) : 0;
            currentCollection = collecting.front();
            const bool needTranslate = MuseumHudGroup(currentCollection->userCollection.get()) != previousGroup;
            engine::Handle<MuseumColletionItemsHud> self(this);
            // The new collection's part is still in the queue, so the next call finds it, skips
            // this branch and plays it.
            ChangeCurrentCollection(needTranslate).Done([self] {
                if (self) {
                    self->ShowDropCollectionAnim();
                }
            });
            return;
        }
        // Removes the part from the queue, so each turn of the loop brings it closer to its end
        // even when the part is skipped.
        currentCollection = GetFirstFromCollection(currentCollection->collectionID);
        if (!isCollectionComplete && currentCollection->userCollection->IsComplete()) {
            // Noted before the surplus test, so that a skipped part can set it too. It stays set
            // until the next ShowHud.
            isCollectionComplete = true;
        }
        // A part beyond what the collection needs has nothing to show.
        if (currentCollection->collectionProgress <= MuseumHudPartsNeeded(currentCollection->userCollection.get())) {
            break;
        }
    }
    const int progress = currentCollection->collectionProgress;
    After(NEXT_PART_DELAY, [this, progress] {
        if (!museumCollectionItem) {
            return;
        }
        engine::Handle<MuseumColletionItemsHud> self(this);
        // The counter changes at the moment the picture is swapped, while the exhibit is at zero
        // scale, so the number and the picture move on together.
        museumCollectionItem->PlayDrop(progress, [self](int shown) {
            if (self) {
                self->UpdateCountText(shown);
            }
        }).Done([self] {
            if (self) {
                self->ShowDropCollectionAnim();
            }
        });
    });
}

// Expects currentCollection to be the new one already. Within a group the plinth and the light
// stay and only the exhibit is exchanged; between groups everything is hidden and shown again. The
// promise also resolves when there is no item, so the caller's loop goes on.
engine::Promise<void> MuseumColletionItemsHud::ChangeCurrentCollection(bool needTranslate)
{
    engine::Promise<void> changed;
    After(CHANGE_COLLECTION_DELAY, [this, needTranslate, changed]() mutable {
        MuseumCollectionItem* item = museumCollectionItem.Get();
        if (item == nullptr) {
            changed.Resolve();
            return;
        }
        engine::Handle<MuseumColletionItemsHud> self(this);
        const engine::Promise<void> hidden = needTranslate ? engine::Promise<void>::All({item->Hide(), HideMuseumLight()}) : item->HideItemImage();
        hidden
            .Then([self] {
                if (!self || !self->museumCollectionItem) {
                    return engine::Promise<void>::Resolved();
                }
                // Returning this promise makes the next step wait for the pictures, so the new
                // plinth is not faded in before it has loaded.
                return self->museumCollectionItem->Init(self->currentCollection->userCollection, false);
            })
            .Then([self, needTranslate] {
                if (!self || !self->museumCollectionItem) {
                    return engine::Promise<void>::Resolved();
                }
                const int progress = self->StartProgress();
                self->UpdateCountText(progress);
                self->museumCollectionItem->UpdateCollectionItemProgress(progress).Done();
                // Show brings back both the exhibit and the plinth. PlayDrop is enough within a
                // group: the exhibit is at zero and only has to grow.
                return needTranslate ? engine::Promise<void>::All({self->museumCollectionItem->Show(), self->ShowMuseumLight()})
                                     : self->museumCollectionItem->PlayDrop(progress);
            })
            .Done([changed]() mutable { changed.Resolve(); });
    });
    return changed;
}

void MuseumColletionItemsHud::HideHud()
{
    if (!opened) {
        return;
    }
    // The opened flag stays true through the delay and the fade, so no new run can start on a
    // panel that is still closing.
    After(CLOSE_DELAY, [this] {
        engine::Handle<MuseumColletionItemsHud> self(this);
        FadeTo(0, FADE_OUT_TIME).Done([self] {
            if (self) {
                self->OpenCurrentCollection();
            }
        });
    });
}

void MuseumColletionItemsHud::OpenCurrentCollection()
{
    opened = false;
    collecting.clear();
    if (isCollectionComplete && currentCollection && _windows && Game::User != nullptr) {
        // This reference points into currentCollection, so the reset below must stay after the
        // call that opens the museum.
        const UserCollection& completed = *currentCollection->userCollection;
        WindowsControllerExtension::OpenMuseumScreen(
            *_windows, Game::User->UserMuseum, true, MuseumHudGroup(&completed), completed.ID);
    }
    currentCollection.reset();
    GetGameObject().SetActive(false);
}

// Takes the part with the lowest progress, so stages play in rising order: from 4 and 3 it returns
// 3. On a tie the one queued first wins. At least one entry must have this ID, as the result is
// dereferenced unchecked; ShowDropCollectionAnim counts them beforehand.
MuseumColletionItemsHud::ItemCollection MuseumColletionItemsHud::GetFirstFromCollection(int collectionID)
{
    auto first = collecting.end();
    for (auto entry = collecting.begin(); entry != collecting.end(); ++entry) {
        if (entry->collectionID == collectionID && (first == collecting.end() || entry->collectionProgress < first->collectionProgress)) {
            first = entry;
        }
    }
    // Copied before the erase, which invalidates the iterator.
    ItemCollection taken = *first;
    collecting.erase(first);
    return taken;
}

engine::Promise<void> MuseumColletionItemsHud::HideMuseumLight() { return ScaleLightTo(0); }

engine::Promise<void> MuseumColletionItemsHud::ShowMuseumLight() { return ScaleLightTo(1); }

// The share is applied to the original scale, not the present one, so 1 restores the full size
// even from zero.
engine::Promise<void> MuseumColletionItemsHud::ScaleLightTo(float share)
{
    return engine::Promise<void>::All({ScaleMuseumHudPart(museumLight.Get(), museumLightDefaultScale * share, LIGHT_TIME),
        ScaleMuseumHudPart(collectionProgessField.Get(), collectionProgressFieldDefaultScale * share, LIGHT_TIME)});
}

void MuseumColletionItemsHud::UpdateCountText(int progress)
{
    if (collectionProgessField) {
        const int need = currentCollection ? MuseumHudPartsNeeded(currentCollection->userCollection.get()) : 0;
        collectionProgessField->SetText(std::to_string(progress) + "/" + std::to_string(need));
    }
}

int MuseumColletionItemsHud::GetCollectionCountInCollectingByCollectionID(int collectionID) const
{
    return static_cast<int>(std::count_if(collecting.begin(), collecting.end(),
        [collectionID](const ItemCollection& entry) { return entry.collectionID == collectionID; }));
}

// The stage to show before the first queued part is added: the lowest queued progress of the
// current collection, less one. With 3 and 4 queued it gives 2, and with a progress of 0 it stays
// at 0.
int MuseumColletionItemsHud::StartProgress() const
{
    int fewest = currentCollection ? currentCollection->collectionProgress : 0;
    bool queued = false;
    for (const ItemCollection& entry : collecting) {
        if (currentCollection && entry.collectionID == currentCollection->collectionID) {
            // The first queued match replaces the current part's own progress, which counts only
            // when nothing of its collection is queued.
            fewest = queued ? std::min(fewest, entry.collectionProgress) : entry.collectionProgress;
            queued = true;
        }
    }
    return std::max(0, fewest - 1);
}

// Runs the action only if the panel still exists when the time is up. That is why the callers'
// actions may capture a plain this.
void MuseumColletionItemsHud::After(float seconds, std::function<void()> action)
{
    engine::Handle<MuseumColletionItemsHud> self(this);
    engine::Waits::Seconds(seconds).Done([self, action = std::move(action)] {
        if (self) {
            action();
        }
    });
}

engine::Promise<void> MuseumColletionItemsHud::FadeTo(float alpha, float duration)
{
    // Two fades at once would both write the alpha, so the running one is stopped first. The new
    // one starts from the alpha reached so far.
    _fade.Kill();
    engine::Handle<engine::CanvasGroup> group = canvasGroup;
    _fade = engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
        [group](float value) {
            if (group) {
                group->SetAlpha(value);
            }
        },
        alpha, duration)
                .SetLink(LifeToken());
    return MuseumHudTweenEnd(_fade);
}

void MuseumColletionItemsHud::OnDestroy()
{
    _fade.Kill();
    // Both subscriptions call back through a plain this, so they must end with the panel.
    _droppedItems.Dispose();
    _allClosed.Dispose();
}
