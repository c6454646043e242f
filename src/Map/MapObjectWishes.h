#pragma once
// The wishes of a map's owner that map objects read: a friend asks for help
// with a fruit tree or a collector's target by a wish, and the player's wish
// decors. The tree wishes come from the owner's wishes model; a test may
// replace the service.

#include "User/Wishes/UserWishState.h"

#include <memory>
#include <optional>

class UserData;
class UserMapObject;
class UserWishDecor;

class MapObjectWishes {
public:
    using UserWishState = ::UserWishState;

    virtual ~MapObjectWishes() = default;

    static MapObjectWishes& Instance()
    {
        if (Installed() == nullptr) {
            Installed() = std::make_unique<MapObjectWishes>();
        }
        return *Installed();
    }
    // None brings the default back.
    static void SetInstance(std::unique_ptr<MapObjectWishes> wishes) { Installed() = std::move(wishes); }

    // The state of the object's fruit-tree wish among its map owner's wishes; none without a wish.
    virtual std::optional<UserWishState> GetFruitTreeWish(const UserMapObject& object) const;
    // The friend who helped with that wish; none while nobody has.
    virtual std::shared_ptr<UserData> GetFruitTreeWishHelpedUser(const UserMapObject& object) const;
    // The current player's wish decor of the object's area and id; none without one.
    virtual std::shared_ptr<UserWishDecor> GetByUserMapObject(const UserMapObject& object) const;

private:
    static std::unique_ptr<MapObjectWishes>& Installed()
    {
        static std::unique_ptr<MapObjectWishes> wishes;
        return wishes;
    }
};
