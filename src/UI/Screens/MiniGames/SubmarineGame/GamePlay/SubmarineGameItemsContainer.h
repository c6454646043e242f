#pragma once
// The item patterns in play: places them ahead of the submarine, drives their
// items each step, gives back what leaves the screen, finds what the
// submarine touches and keeps the flights to the counters and the boost
// badges. The party's container overrides the two virtual operations.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <string>
#include <vector>

class SoundManager;
class SubmarineGameBoostHelperItem;
class SubmarineGameController;
class SubmarineGameItem;
class SubmarineGameItemsPattern;
class SubmarineGameItemsPool;
class SubmarineGameMap;
class SubmarineGamePlayer;
class SubmarineGameView;
class SubmarineGameWindow;

namespace engine {
class RectTransform;
}

class SubmarineGameItemsContainer : public engine::Component {
public:
    SubmarineGameController* Controller() const;
    SubmarineGameView* GameView() const { return _gameView; }
    SubmarineGameWindow* Window() const;
    SubmarineGameItemsPool* ItemsPool() const { return _itemsPool; }
    engine::RectTransform* CollectCoinIcon() const;
    engine::RectTransform* CollectBatteryIcon() const;
    // The items of every placed pattern that still exist, oldest pattern first.
    std::vector<SubmarineGameItem*> AllItems();

    void AfterControllerInit();
    void OnEnterFrame();
    SubmarineGameItemsPattern* CreatePatternAt(std::int32_t id, float x, float y, bool bottom, SubmarineGameMap& map);
    // The type a template's item stands for: a drawn one for the random
    // placeholders; empty leaves the slot empty.
    virtual std::string CheckRandom(const std::string& type, SubmarineGameMap& map, bool bottom);
    // A pooled item of the type in the template item's place.
    virtual SubmarineGameItem* AddItem(SubmarineGameItem& templateItem, const std::string& type, engine::GameObject& parent);
    // Every item the figure touches in this step, with what their collection
    // takes along; each item once.
    std::vector<SubmarineGameItem*> GetIntersectsItems(SubmarineGamePlayer& player);
    void AddToFly(SubmarineGameItem& item);
    void RemoveFromFly(SubmarineGameItem& item);
    // The flights of these items have ended: the counters are updated.
    virtual void AfterFlyItems(const std::vector<SubmarineGameItem*>& items);
    void AfterFlyItems(SubmarineGameItem* item);
    void AfterAnimComplete(SubmarineGameItem& item);
    int GetFlyingCount(const std::string& type) const;
    int FlyingItemsCount() const;
    SubmarineGameBoostHelperItem* AddToBoostHelpItem(SubmarineGameItem& item, engine::Promise<void> done);
    void OnBoostHelperStartAnim(SubmarineGameBoostHelperItem& badge);
    void PauseUnpauseAllItems(bool pause);
    void OnCrashComplete();
    void SetDirty() { _isDirty = true; }
    void DestroyChildren();
    const std::vector<engine::Handle<SubmarineGameItemsPattern>>& Patterns(bool bottom) const
    {
        return bottom ? _bottomPatterns : _middlePatterns;
    }

    // A sound of the sound service, when there is one.
    static void PlaySound(void (SoundManager::*play)());

    SubmarineGameResult::Counts GeneratedObjects;

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;
    SubmarineGameItemsPool* _itemsPool = nullptr;

protected:
    void OnDestroy() override { DestroyChildren(); }

private:
    void CheckRowOutOfScreen(std::vector<engine::Handle<SubmarineGameItemsPattern>>& row);
    // A touched item that has left the screen while it still stands in its pattern.
    static bool StandsInItsPattern(const SubmarineGameItem& item);

    std::map<std::string, std::vector<engine::Handle<SubmarineGameItem>>> _flyingItems;
    std::vector<engine::Handle<SubmarineGameItemsPattern>> _middlePatterns;
    std::vector<engine::Handle<SubmarineGameItemsPattern>> _bottomPatterns;
    std::map<std::string, engine::Handle<SubmarineGameBoostHelperItem>> _submarineBoostHelpItems;
    // Kept as handles: a pattern that left the screen is destroyed at the end of
    // the frame while its items stay listed until the next pattern is placed.
    std::vector<engine::Handle<SubmarineGameItem>> _allItems;
    bool _isDirty = true;
};
