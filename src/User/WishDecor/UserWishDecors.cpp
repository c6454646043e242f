/*
 * Keeps the player's wish decors, one object for each pair of area id and object id. Update
 * creates or refreshes them from the server's nested section, and both lookups scan the list for
 * that pair, so an object id may repeat in different areas. Decors not in the section stay as they
 * are.
 */
#include "User/WishDecor/UserWishDecors.h"

#include "Network/Queries/ServerObjects/Map/ServerWishDecor.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/WishDecor/UserWishDecor.h"

#include <algorithm>

UserWishDecors::~UserWishDecors()
{
    // Others may still hold a decor, so its timer is stopped here and not left to the decor's own
    // destructor.
    for (const auto& decor : All) {
        decor->Dispose();
    }
}

void UserWishDecors::Update(const Section* decors)
{
    if (decors == nullptr) {
        return;
    }
    for (const auto& [areaId, area] : *decors) {
        for (const auto& [id, record] : area) {
            auto decor = GetByAreaId(areaId, id);
            if (decor == nullptr) {
                decor = std::make_shared<UserWishDecor>(id, areaId);
                // Added before its first Update, so that a listener to the event raised there can
                // already find the decor.
                All.push_back(decor);
            }
            decor->Update(&record);
        }
    }
}

std::shared_ptr<UserWishDecor> UserWishDecors::GetByAreaId(int areaId, int objId) const
{
    const auto found = std::find_if(All.begin(), All.end(),
        [areaId, objId](const std::shared_ptr<UserWishDecor>& decor) { return decor->AreaId == areaId && decor->Id == objId; });
    return found != All.end() ? *found : nullptr;
}

std::shared_ptr<UserWishDecor> UserWishDecors::GetByUserMapObject(const UserMapObject* object) const
{
    if (object == nullptr) {
        return nullptr;
    }
    // An object without a map is looked up under area 0.
    return GetByAreaId(object->UserMap != nullptr ? object->UserMap->Area().Id : 0, object->Id);
}
