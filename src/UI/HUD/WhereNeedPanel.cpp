#include "UI/HUD/WhereNeedPanel.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

namespace {

bool ShowMark(const engine::Handle<engine::GameObject>& mark, bool shown)
{
    if (mark) {
        mark->SetActive(shown);
    }
    return shown;
}

} // namespace

void WhereNeedPanel::UpdateVisual(const Item* item)
{
    if (item == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    const UserCarOrders* carOrders = Game::User != nullptr ? Game::User->CarOrders.get() : nullptr;
    const UserTrainOrders* trainOrders = Game::User != nullptr ? Game::User->TrainOrders.get() : nullptr;
    bool any = ShowMark(car, carOrders != nullptr && carOrders->IsItemNeed(*item));
    any = ShowMark(train, trainOrders != nullptr && trainOrders->IsItemNeed(*item)) || any;
    // The client keeps no airship offer and no second-estate postman order, so no player has either.
    ShowMark(zip, false);
    ShowMark(postman, false);
    ShowMark(copter, false);
    GetGameObject().SetActive(any);
}
