/*
 * Asks four order sources whether they need an item, sets one mark for each, and shows the panel
 * if at least one said yes. UpdateVisual recomputes everything on each call and does not listen
 * for changes, so the marks are as fresh as the last call.
 */
#include "UI/HUD/WhereNeedPanel.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

namespace {

// Returns the wish and not what was drawn: a needed item shows the panel even if the layout has no
// such mark.
bool ShowMark(const engine::Handle<engine::GameObject>& mark, bool shown)
{
    if (mark) {
        mark->SetActive(shown);
    }
    return shown;
}

bool AirshipNeeds(const UserData& user, const Item& item)
{
    return user.Airship != nullptr && user.Airship->Offer != nullptr && user.Airship->Offer->IsItemNeed(&item);
}

bool PostmanNeeds(const UserData& user, const Item& item)
{
    const UserEstate2Data* estate = user.UserEstate2Data.get();
    return estate != nullptr && estate->UserEstate2PostmanOrder != nullptr
        && estate->UserEstate2PostmanOrder->IsNeedItem(item);
}

} // namespace

void WhereNeedPanel::UpdateVisual(const Item* item)
{
    // The marks keep their old state here, which does not show, as the next call with an item sets
    // them all again.
    if (item == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    const UserData* user = Game::User.get();
    const UserCarOrders* carOrders = user != nullptr ? user->CarOrders.get() : nullptr;
    const UserTrainOrders* trainOrders = user != nullptr ? user->TrainOrders.get() : nullptr;
    bool any = ShowMark(car, carOrders != nullptr && carOrders->IsItemNeed(*item));
    // ShowMark stands left of the || so that it runs even when any is already true. With the sides
    // swapped, a car order would skip this call and the train mark would keep its state from the
    // previous item.
    any = ShowMark(train, trainOrders != nullptr && trainOrders->IsItemNeed(*item)) || any;
    any = ShowMark(zip, user != nullptr && AirshipNeeds(*user, *item)) || any;
    any = ShowMark(postman, user != nullptr && PostmanNeeds(*user, *item)) || any;
    // No source feeds this mark; it is switched off each time and does not count towards showing
    // the panel.
    ShowMark(copter, false);
    GetGameObject().SetActive(any);
}
