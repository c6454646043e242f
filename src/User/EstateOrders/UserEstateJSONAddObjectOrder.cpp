#include "User/EstateOrders/UserEstateJSONAddObjectOrder.h"

#include "Static/Entities/Entity.h"

bool UserEstateJSONAddObjectOrder::GetStarted()
{
    const std::shared_ptr<::Entity> entity = Entity();
    if (entity == nullptr) {
        return false;
    }
    EstateOrderStarts& starts = EstateOrderStarts::Instance();
    // The shop sells for the farm: any farm map or the home map will do.
    if (starts.IsOnFarmOrHome()) {
        starts.OpenShopAt(*entity);
    } else {
        starts.GoToHomeFarm().Done([entity] { EstateOrderStarts::Instance().OpenShopAt(*entity); });
    }
    return true;
}
