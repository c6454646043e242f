#pragma once
// The art scale a map object keeps in its record ("scale"); 1 is the art's own size.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

class UserMapObjectScaleComponent : public UserMapObjectAbstractComponent {
public:
    // A record without "scale" means the art's own size again.
    void Update(const ServerUserMapObject& objData) override;
    // Leaves "scale" out at 1.
    void ToObject(ServerUserMapObject& objData) const override;

    float Scale = 1.0f;
};
