#include "User/Map/UserMap.h"

#include "Static/Areas/Area.h"

#include <stdexcept>

UserMap::UserMap(std::string ownerUid, std::shared_ptr<const ::Area> area)
    : _ownerUid(std::move(ownerUid))
    , _area(std::move(area))
{
    if (_area == nullptr) {
        throw std::invalid_argument("[UserMap] A map needs its area");
    }
}

std::string UserMap::GetAssetPath(const std::string& modelName) const
{
    return modelName.empty() ? std::string() : "Entities/" + modelName;
}
