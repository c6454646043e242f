#pragma once
// The point of one estate region (room): its number, the camera cell and zoom
// for the room, its lock picture and localised name, and whether its locked
// state is drawn with a shadow.

#include "User/Estate/UserMapEstateCameraComponent.h"

#include <string>

class UserMapLocationStatic;

class UserMapEstateRegionComponent : public UserMapEstateCameraComponent {
public:
    static constexpr const char* IMAGE_PATH = "img/estate2/regions";

    // Also takes a present "need_shadow".
    void Update(const ServerUserMapObject& objData) override;
    // Also writes "need_shadow" false when the shadow is off.
    void ToObject(ServerUserMapObject& objData) const override;

    // None while the map has no location settings.
    UserMapLocationStatic* Static() const;
    // The location's catalogue id, else the map's area id.
    int CatalogId() const;
    std::string LockImagePath() const;
    std::string LocationName() const;

    bool ShowShadow = true;
};
