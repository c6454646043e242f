#include "UI/Screens/Storage/StoreDecorWindow.h"

#include "GameLogger.h"
#include "Map/Editor/MapObjectEditorWrapper.h"
#include "Map/MapObject.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Map/Components/UserMapObjectDecorRewardComponent.h"
#include "User/Map/UserMapObject.h"

#include <typeinfo>

engine::Promise<bool> StoreDecorWindow::Of(MapObjectEditorWrapper& wrapper)
{
    if (MapObject* mapObject = wrapper.MapObject.Get()) {
        return Of(*mapObject);
    }
    return engine::Promise<bool>::Resolved(false);
}

engine::Promise<bool> StoreDecorWindow::Of(MapObject& mapObject)
{
    GameLogger::info("[StoreDecorWindow] Not shown yet; the decor stays: " + mapObject.ToString());
    return engine::Promise<bool>::Resolved(false);
}

bool StoreDecorWindow::IsNeeded(const MapObject& mapObject)
{
    const UserMapObject* model = mapObject.UserMapObject.get();
    const auto* reward = model != nullptr ? model->GetUserMapComponent<UserMapObjectDecorRewardComponent>() : nullptr;
    return reward != nullptr && reward->UserDecorReward() != nullptr;
}

bool StoreDecorWindow::IsDecorStore(const AbstractWindow& window)
{
    return window.ClassName() == AbstractWindow::ClassNameOf(typeid(StoreDecorWindow));
}
