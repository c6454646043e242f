/*
 * Remembers the bound object without owning it; a later call replaces the earlier binding.
 */
#include "User/Map/Components/UserMapBindObjectComponent.h"

UserMapBindObjectComponent& UserMapBindObjectComponent::BindWith(const std::shared_ptr<::UserMapObject>& userMapObject)
{
    _bound = userMapObject;
    return *this;
}
