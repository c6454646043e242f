/*
 * Cycles through the order's items with two alternating one-shot timers that share a single
 * subscription. ShowNextOrderItemsQueue shows a panel and arms the hiding, WaitBeforeShowNext
 * hides it and arms the next showing, so a new panel is requested every five seconds. ClearQueue
 * disposes the pending timer and thereby stops the cycle; the timers capture this, so the
 * destructor relies on it as well.
 */
#include "Map/MapObjects/EstatePostmanAlarmPanelOrderItemsQueue.h"

#include "Map/MapObjects/EstatePostmanAlarmPanel.h"
#include "Static/Items/Item.h"
#include "Utils/Utils.h"

#include <string>
#include <utility>

void EstatePostmanAlarmPanelOrderItemsQueue::ShowOrderItemsQueue(std::vector<ItemCount> itemCounts)
{
    SetQueue(std::move(itemCounts));
    ShowNextOrderItemsQueue();
}

void EstatePostmanAlarmPanelOrderItemsQueue::SetQueue(std::vector<ItemCount> itemCounts)
{
    ClearQueue();
    _itemsToShow = std::move(itemCounts);
    // Must follow ClearQueue, which sets the flag to false.
    Active = true;
}

void EstatePostmanAlarmPanelOrderItemsQueue::ClearQueue()
{
    _itemsToShow.clear();
    _currentShowIndex = 0;
    _waitBeforeShowNextItemSubscribe.Dispose();
    Active = false;
}

void EstatePostmanAlarmPanelOrderItemsQueue::StopShow()
{
    ClearQueue();
    _alarmPanel.HidePanel();
}

// An empty list has nothing to index: it reads as "everything held".
std::shared_ptr<Item> EstatePostmanAlarmPanelOrderItemsQueue::GetNextShowItem()
{
    if (!Active) {
        return nullptr;
    }
    // At most one full round is tried, so the loop ends even when each item is held.
    for (std::size_t tried = 0; tried < _itemsToShow.size(); ++tried) {
        const ItemCount& entry = _itemsToShow[_currentShowIndex];
        // The index moves on before the entry is judged, so the next call starts behind the item
        // returned. With three entries of which the second is held, successive calls give the
        // first, the third, then the first again.
        _currentShowIndex = (_currentShowIndex + 1) % _itemsToShow.size();
        if (std::shared_ptr<Item> item = entry.EnoughInUser() ? nullptr : entry.GetItem()) {
            return item;
        }
    }
    return nullptr;
}

void EstatePostmanAlarmPanelOrderItemsQueue::ShowNextOrderItemsQueue()
{
    if (std::shared_ptr<Item> item = GetNextShowItem()) {
        _alarmPanel.ShowItemPanel(std::move(item));
    } else {
        _alarmPanel.ShowIconPanel(std::string(EstatePostmanAlarmPanel::TELEGRAM));
    }
    // Drops a timer still pending from an earlier call, so that two rhythms never run side by
    // side.
    _waitBeforeShowNextItemSubscribe.Dispose();
    _waitBeforeShowNextItemSubscribe = Utils::TimerOnce(SHOW_TIME, [this] { WaitBeforeShowNext(); });
}

void EstatePostmanAlarmPanelOrderItemsQueue::WaitBeforeShowNext()
{
    _waitBeforeShowNextItemSubscribe.Dispose();
    _alarmPanel.HidePanel();
    _waitBeforeShowNextItemSubscribe = Utils::TimerOnce(TIME_WAIT_BEFORE_SHOW_NEXT, [this] { ShowNextOrderItemsQueue(); });
}
