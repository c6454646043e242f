#pragma once
// The rhythm of the wanted items over the estate postman: each item of the
// order the player does not hold in the needed number shows for four
// seconds, then a one-second gap, in list order round and round; when all
// are held, the order-complete icon shows instead.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <vector>

class EstatePostmanAlarmPanel;
class Item;

class EstatePostmanAlarmPanelOrderItemsQueue {
public:
    static constexpr float SHOW_TIME = 4;
    static constexpr float TIME_WAIT_BEFORE_SHOW_NEXT = 1;

    explicit EstatePostmanAlarmPanelOrderItemsQueue(EstatePostmanAlarmPanel& alarmPanel) : _alarmPanel(alarmPanel) {}
    ~EstatePostmanAlarmPanelOrderItemsQueue() { ClearQueue(); }

    bool Active = false;

    // Takes the list and shows its first panel at once.
    void ShowOrderItemsQueue(std::vector<ItemCount> itemCounts);
    // Takes the list without showing anything.
    void SetQueue(std::vector<ItemCount> itemCounts);
    void ClearQueue();
    // ClearQueue and the panel hidden.
    void StopShow();
    // The next item the player lacks, after the last one shown; none while
    // inactive or when every item is held.
    std::shared_ptr<Item> GetNextShowItem();
    // One step of the rhythm.
    void ShowNextOrderItemsQueue();

private:
    void WaitBeforeShowNext();

    std::vector<ItemCount> _itemsToShow;
    std::size_t _currentShowIndex = 0;
    EstatePostmanAlarmPanel& _alarmPanel;
    engine::Disposable _waitBeforeShowNextItemSubscribe;
};
