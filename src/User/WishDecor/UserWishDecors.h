#pragma once
// The player's wish decors of every area, one per decor object, filled from
// the "wish_tree" section (area id -> decor id -> record).

#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class UserMapObject;
class UserWishDecor;
struct ServerWishDecor;

class UserWishDecors {
public:
    using Section = engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerWishDecor>>;

    UserWishDecors() = default;
    // The decors stop counting: a window or map object may still hold one.
    ~UserWishDecors();
    UserWishDecors(const UserWishDecors&) = delete;
    UserWishDecors& operator=(const UserWishDecors&) = delete;

    // Applies each record to its decor, made when new; none does nothing.
    void Update(const Section* decors);
    std::shared_ptr<UserWishDecor> GetByAreaId(int areaId, int objId) const;
    // The decor of the object's area and id; none for none.
    std::shared_ptr<UserWishDecor> GetByUserMapObject(const UserMapObject* object) const;

    std::vector<std::shared_ptr<UserWishDecor>> All;
};
