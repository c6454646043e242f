/*
 * Lets the owner open a reward box with a tap: the server is asked for the reward, and the answer
 * is applied to the user data, shown in a window and followed by the box's removal. Nothing is
 * granted or removed locally before the answer arrives.
 */
#include "Map/MapObjects/MapObjectRewardBox.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/ObjectRewardOperation.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/ServerDataUpdater.h"

void MapObjectRewardBox::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    MapObject::OnClick();
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    auto operation = std::make_shared<ObjectRewardOperation>(UserMapObject->UserMap->Area().Id, UserMapObject->Id);
    // The box may be gone when the answer comes; the handle then makes the callback do nothing.
    engine::Handle<MapObjectRewardBox> self(this);
    Game::Network->QueryManager->RequestPromise(operation, true)
        .Then([self](const std::shared_ptr<BaseApiResponse>& response) {
            if (MapObjectRewardBox* box = self.Get()) {
                box->OnReward(response);
            }
        });
}

void MapObjectRewardBox::OnReward(const std::shared_ptr<BaseApiResponse>& response)
{
    // Without a response the box stays on the map.
    if (response == nullptr) {
        return;
    }
    if (Game::ServerDataUpdater != nullptr) {
        // User data is updated before the window opens, so that the reward is already applied when
        // it is shown.
        Game::ServerDataUpdater->Update(*response);
    }
    ShowRewardWindow(*response);
    RemoveMe();
}

void MapObjectRewardBox::ShowRewardWindow(const BaseApiResponse& response) const
{
    const auto drop = response.GetDrop();
    // An absent or empty drop skips only the window; the box is still removed afterwards.
    if (drop.has_value() && !drop->empty()) {
        MapObjectWindows::Instance().OpenYouGotItems(*drop).Done();
    }
}

void MapObjectRewardBox::RemoveMe()
{
    if (UserMapObject != nullptr && UserMapObject->UserMap != nullptr) {
        UserMapObject->UserMap->RemoveMapObject(*UserMapObject, true, std::nullopt);
    }
}
