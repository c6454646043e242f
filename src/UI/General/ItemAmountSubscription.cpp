/*
 * Joins two sources of change for one item into a single callback. Start replaces any earlier
 * pair, and End drops both.
 */
#include "UI/General/ItemAmountSubscription.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Reactive.h"

#include <utility>

void ItemAmountSubscription::Start(const std::shared_ptr<Item>& item, std::function<void()> onChange)
{
    End();
    if (auto amount = item->UserReactive()) {
        _amount = amount->Subscribe([onChange](int) { onChange(); });
    }
    if (Game::User && Game::User->Items) {
        // Drops of other items finish through the same event, so the captured item filters them;
        // the capture also keeps it alive for the comparison.
        _dropFinish = Game::User->Items->OnDropFinishEvent.Subscribe(
            [item, onChange = std::move(onChange)](const ItemCount& finished) {
                if (finished.GetItem() == item) {
                    onChange();
                }
            });
    }
}

void ItemAmountSubscription::End()
{
    _amount.Dispose();
    _dropFinish.Dispose();
}
