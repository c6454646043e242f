/*
 * Keeps the run's patterns in a middle and a bottom row and takes their items from spawning to the
 * pool. CreatePatternAt copies a source pattern, settles random types through the map and fills
 * the copy with pooled items. OnEnterFrame retires what has left the screen, and
 * GetIntersectsItems turns touched items into flying ones, which AfterFlyItems later takes off the
 * lists. Rows, cache and flying lists hold handles, so objects destroyed elsewhere are passed
 * over. The view must give out its controller before AfterControllerInit, or the pool is not
 * initialised.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoostHelperItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineGameMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

SubmarineGameController* SubmarineGameItemsContainer::Controller() const
{
    // Looked up afresh on each call, so nothing here holds a controller the view no longer has.
    return _gameView != nullptr ? _gameView->Controller() : nullptr;
}

SubmarineGameWindow* SubmarineGameItemsContainer::Window() const
{
    return Controller() != nullptr ? Controller()->Win() : nullptr;
}

engine::RectTransform* SubmarineGameItemsContainer::CollectCoinIcon() const
{
    return Window() != nullptr ? Window()->CollectCoin : nullptr;
}

engine::RectTransform* SubmarineGameItemsContainer::CollectBatteryIcon() const
{
    return Window() != nullptr ? Window()->CollectBattery : nullptr;
}

std::vector<SubmarineGameItem*> SubmarineGameItemsContainer::AllItems()
{
    // The rows are walked only when _isDirty is set; otherwise the handles gathered earlier are
    // used again.
    if (_isDirty) {
        _allItems.clear();
        for (const auto* row : {&_middlePatterns, &_bottomPatterns}) {
            for (const auto& handle : *row) {
                if (SubmarineGameItemsPattern* pattern = handle.Get()) {
                    for (SubmarineGameItem* item : pattern->GetItems()) {
                        _allItems.emplace_back(item);
                    }
                }
            }
        }
        _isDirty = false;
    }
    // The caller gets its own vector of the items alive now, so a change to the cache during its
    // loop does not disturb it. The raw pointers are for use at once, not for keeping.
    std::vector<SubmarineGameItem*> items;
    items.reserve(_allItems.size());
    for (const auto& handle : _allItems) {
        if (SubmarineGameItem* item = handle.Get()) {
            items.push_back(item);
        }
    }
    return items;
}

void SubmarineGameItemsContainer::AfterControllerInit()
{
    if (_itemsPool != nullptr && Controller() != nullptr) {
        _itemsPool->Init(*Controller());
    }
}

void SubmarineGameItemsContainer::CheckRowOutOfScreen(std::vector<engine::Handle<SubmarineGameItemsPattern>>& row)
{
    // Dead handles at the front would hide the oldest live pattern from the test below, so they go
    // first.
    while (!row.empty() && !row.front()) {
        row.erase(row.begin());
    }
    if (row.empty()) {
        return;
    }
    SubmarineGameItemsPattern* first = row.front().Get();
    // The caller must have checked _gameView. New patterns are appended, so the front one is the
    // oldest; at most one live pattern leaves a row per call, and one whose far corner is exactly
    // at 0 stays.
    if (_gameView->FarCornerScreenX(first->RectTransform()) < 0) {
        // The pattern is off the row before its own handler runs, so that handler never meets it
        // there.
        row.erase(row.begin());
        first->OnOutOfScreen();
    }
}

bool SubmarineGameItemsContainer::StandsInItsPattern(const SubmarineGameItem& item)
{
    const SubmarineGameItemsPattern* pattern = item.Pattern();
    if (pattern == nullptr) {
        return false;
    }
    // Walks up from the item's parent to the root, so an item nested deeper in the pattern still
    // counts, while one moved under another object does not.
    for (const engine::Transform* node = item.GetTransform().Parent(); node != nullptr; node = node->Parent()) {
        if (&node->GetGameObject() == &pattern->GetGameObject()) {
            return true;
        }
    }
    return false;
}

void SubmarineGameItemsContainer::OnEnterFrame()
{
    if (_gameView == nullptr) {
        return;
    }
    CheckRowOutOfScreen(_middlePatterns);
    CheckRowOutOfScreen(_bottomPatterns);
    const float width = _gameView->ScreenWidth();
    for (SubmarineGameItem* item : AllItems()) {
        if (item->IsDestroyed()) {
            continue;
        }
        if (item->IsNormal()) {
            const float x = _gameView->FarCornerScreenX(item->RectTransform());
            if (x < 0) {
                item->OnExitBounds();
                // Asked again because OnExitBounds may have changed the item's state; only an item
                // that is still normal is pooled here.
                if (item->IsNormal() && _itemsPool != nullptr) {
                    _itemsPool->AddItemToPool(*item);
                }
            } else if (x < width) {
                // Runs on each frame the far corner lies from 0 up to, but not including, the
                // width, so the item's handler must bear repeated calls.
                item->OnVisible();
            }
        } else if ((item->IsCollectAnim() || item->IsAffected()) && StandsInItsPattern(*item)
            && _gameView->FarCornerScreenX(item->RectTransform()) < 0) {
            // A touched fish or geyser flies nowhere: it lands once it has left
            // the screen, and goes back to the pool like any other.
            item->OnExitBounds();
        }
        item->OnFrameUpdate();
    }
}

SubmarineGameItemsPattern* SubmarineGameItemsContainer::CreatePatternAt(
    std::int32_t id, float x, float y, bool bottom, SubmarineGameMap& map)
{
    SubmarineGameController* controller = Controller();
    // A controller can only come from a view, so a non-null source also proves _gameView is set
    // for the spawn below.
    SubmarineGameItemsPattern* source = controller != nullptr ? controller->GetPatternById(id, bottom) : nullptr;
    SubmarineGameItemsPattern* pattern = source != nullptr ? controller->GetEmptyPattern(GetGameObject()) : nullptr;
    if (pattern == nullptr) {
        return nullptr;
    }
    pattern->GetGameObject().SetName(source->GetGameObject().Name());
    pattern->Id = source->Id;
    // The copy needs the source's size, since the off-screen test measures this pattern's own
    // rectangle.
    pattern->RectTransform().SetSizeDelta(source->RectTransform().SizeDelta());
    // A pattern laid out at a height of its own (a catalogue preset) keeps it.
    pattern->RectTransform().SetAnchoredPosition({x, y + source->RectTransform().AnchoredPosition().y});
    for (SubmarineGameItem* templateItem : source->GetItems()) {
        // Drawn anew for each slot, so two copies of one pattern can hold different items. An
        // empty type leaves the slot vacant.
        const std::string type = CheckRandom(templateItem->ItemType(), map, bottom);
        if (type.empty()) {
            continue;
        }
        SubmarineGameItem* item = AddItem(*templateItem, type, pattern->GetGameObject());
        if (item == nullptr) {
            continue;
        }
        // Counted under the type that was drawn, not the template's, and only once the pool has
        // really supplied an item.
        GeneratedObjects[type] += 1;
        item->SpawnWithConfig(pattern, *_gameView);
    }
    (bottom ? _bottomPatterns : _middlePatterns).emplace_back(pattern);
    return pattern;
}

// Two kinds of placeholder go to two different draws of the map; a concrete type comes back
// unchanged. The bottom flag lets the map tell the rows apart.
std::string SubmarineGameItemsContainer::CheckRandom(const std::string& type, SubmarineGameMap& map, bool bottom)
{
    if (SubmarineGameItemType::IsRandom(type)) {
        return map.GetItemByProbability(bottom);
    }
    if (SubmarineGameItemType::IsRandomSecond(type)) {
        return map.GetBonusItemByProbability(bottom);
    }
    return type;
}

SubmarineGameItem* SubmarineGameItemsContainer::AddItem(
    SubmarineGameItem& templateItem, const std::string& type, engine::GameObject& parent)
{
    // Null without a pool or when the pool supplies nothing; CreatePatternAt then skips the slot.
    SubmarineGameItem* item = _itemsPool != nullptr ? _itemsPool->GetItemFromPoolByType(type, parent) : nullptr;
    if (item != nullptr) {
        // A pooled item may still carry the place of its last use, so position and sibling order
        // are both taken from the template.
        item->GetTransform().SetLocalPosition(templateItem.GetTransform().LocalPosition());
        item->GetGameObject().SetSiblingIndex(templateItem.GetGameObject().GetSiblingIndex());
    }
    return item;
}

std::vector<SubmarineGameItem*> SubmarineGameItemsContainer::GetIntersectsItems(SubmarineGamePlayer& player)
{
    // The candidates are gathered before any trigger runs, because each trigger receives this
    // whole list to choose further items from.
    std::vector<SubmarineGameItem*> visible;
    for (SubmarineGameItem* item : AllItems()) {
        if (item->IsNormal()) {
            visible.push_back(item);
        }
    }
    std::vector<SubmarineGameItem*> result;
    auto taken = [&result](SubmarineGameItem* item) { return std::find(result.begin(), result.end(), item) != result.end(); };
    for (SubmarineGameItem* item : visible) {
        // An item a boost has already taken in this pass counts once.
        if (taken(item) || !item->IsNormal() || !player.Intersects(*item)) {
            continue;
        }
        result.push_back(item);
        // Listed as flying before its trigger runs, so a trigger that ends at once in
        // AfterFlyItems finds an entry to remove.
        AddToFly(*item);
        // If a boost A returns B and C, the result is A, B, C, and B is not taken again when its
        // own turn comes.
        for (SubmarineGameItem* further : item->OnTrigger(*this, &visible, nullptr, nullptr)) {
            if (!taken(further)) {
                result.push_back(further);
                AddToFly(*further);
            }
        }
    }
    return result;
}

void SubmarineGameItemsContainer::AddToFly(SubmarineGameItem& item)
{
    // Nothing checks for duplicates: an item added twice needs two removals.
    _flyingItems[item.ItemType()].emplace_back(&item);
}

void SubmarineGameItemsContainer::RemoveFromFly(SubmarineGameItem& item)
{
    // The list is found by the item's present type, so the type must be the same as when the item
    // was added.
    const auto found = _flyingItems.find(item.ItemType());
    if (found == _flyingItems.end()) {
        return;
    }
    const engine::Handle<SubmarineGameItem> handle(&item);
    auto& list = found->second;
    const auto at = std::find(list.begin(), list.end(), handle);
    if (at != list.end()) {
        list.erase(at);
    }
}

void SubmarineGameItemsContainer::AfterFlyItems(const std::vector<SubmarineGameItem*>& items)
{
    for (SubmarineGameItem* item : items) {
        if (item != nullptr) {
            RemoveFromFly(*item);
        }
    }
    if (_gameView != nullptr) {
        // The counters are refreshed once per batch and after the removals, so a count taken
        // through GetFlyingCount no longer includes these items.
        _gameView->UpdateMoneyCount();
        _gameView->UpdateBatteryCount();
    }
}

void SubmarineGameItemsContainer::AfterFlyItems(SubmarineGameItem* item)
{
    // A null item is allowed: nothing is removed, but the counters are still refreshed.
    AfterFlyItems(std::vector<SubmarineGameItem*>{item});
}

void SubmarineGameItemsContainer::AfterAnimComplete(SubmarineGameItem& item)
{
    if (_itemsPool != nullptr) {
        _itemsPool->AddItemToPool(item);
    }
}

int SubmarineGameItemsContainer::GetFlyingCount(const std::string& type) const
{
    const auto found = _flyingItems.find(type);
    if (found == _flyingItems.end()) {
        return 0;
    }
    // Adds up values, not items: three live items worth 5 each give 15. Dead handles add nothing.
    int sum = 0;
    for (const auto& handle : found->second) {
        if (const SubmarineGameItem* item = handle.Get()) {
            sum += item->Value();
        }
    }
    return sum;
}

int SubmarineGameItemsContainer::FlyingItemsCount() const
{
    int count = 0;
    for (const auto& [type, list] : _flyingItems) {
        // Dead handles can remain in the lists, so the list sizes would count too many; this
        // counts live items of all types.
        count += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& handle) { return handle.IsAlive(); }));
    }
    return count;
}

SubmarineGameBoostHelperItem* SubmarineGameItemsContainer::AddToBoostHelpItem(SubmarineGameItem& item, engine::Promise<void> done)
{
    std::string type = item.ItemType();
    if (const auto* bonus = dynamic_cast<const SubmarineGameBonus*>(&item)) {
        // A bonus is filed under its real type, so it shares a badge with plain items of that
        // type.
        type = bonus->RealItemType();
    }
    // The lookup creates an empty handle for a new type, and an empty or dead handle means a badge
    // must be made. If making one fails, the entry stays empty and the next call tries again.
    SubmarineGameBoostHelperItem* badge = _submarineBoostHelpItems[type].Get();
    if (badge == nullptr) {
        badge = SubmarineGameBoostHelperItem::Of(type, *this);
        if (badge == nullptr) {
            return nullptr;
        }
        SubmarineGamePlayer* figure = _gameView->Player();
        const engine::Vector3 at = figure != nullptr ? figure->GetTransform().LocalPosition() : engine::Vector3{};
        // Placed beside the figure so that the coin badge and another do not overlap: with the
        // figure at (200, 50), coins go to (350, -50) and other types to (350, 150).
        badge->GetTransform().SetLocalPosition({at.x + 150, at.y + (type == "coin" ? -100.0f : 100.0f), 0});
        _submarineBoostHelpItems[type] = badge;
    }
    badge->AddItem(item, std::move(done));
    return badge;
}

void SubmarineGameItemsContainer::OnBoostHelperStartAnim(SubmarineGameBoostHelperItem& badge)
{
    const auto found = _submarineBoostHelpItems.find(badge.ItemType());
    // Only the badge that is still current for its type is forgotten, so a late call from an older
    // one cannot drop its successor. The next item of that type then gets a new badge.
    if (found != _submarineBoostHelpItems.end() && found->second.Get() == &badge) {
        _submarineBoostHelpItems.erase(found);
    }
}

void SubmarineGameItemsContainer::PauseUnpauseAllItems(bool pause)
{
    for (SubmarineGameItem* item : AllItems()) {
        if (!item->IsDestroyed()) {
            item->SetPause(pause);
        }
    }
    // Flying items are walked as well, since one can outlast its pattern's place in a row. An item
    // found in both passes just gets the same value twice.
    for (const auto& [type, list] : _flyingItems) {
        for (const auto& handle : list) {
            if (SubmarineGameItem* item = handle.Get()) {
                item->SetPause(pause);
            }
        }
    }
}

void SubmarineGameItemsContainer::OnCrashComplete()
{
    // Stops the items gathered from the rows; unlike PauseUnpauseAllItems, it does not walk the
    // flying lists.
    for (SubmarineGameItem* item : AllItems()) {
        if (!item->IsDestroyed()) {
            item->SetPause(true);
        }
    }
}

void SubmarineGameItemsContainer::DestroyChildren()
{
    for (auto* row : {&_middlePatterns, &_bottomPatterns}) {
        for (const auto& handle : *row) {
            if (SubmarineGameItemsPattern* pattern = handle.Get()) {
                // Destroying a pattern's object takes the items still parented under it along;
                // flying lists and the counts of generated objects are left as they are.
                Destroy(&pattern->GetGameObject());
            }
        }
        row->clear();
    }
    _allItems.clear();
    // The cache was built from the rows just emptied, so the next AllItems has to gather again.
    _isDirty = true;
}

void SubmarineGameItemsContainer::PlaySound(void (SoundManager::*play)())
{
    // The sound is chosen by a pointer to a member function, which lets callers share this one
    // null check; without a sound manager the call does nothing.
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}
