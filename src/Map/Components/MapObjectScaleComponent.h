#pragma once
// Shows its object's art at the scale its model record keeps, or the record of
// another object it stands for, and applies it again whenever the art is rebuilt.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <memory>

class UserMapObjectScaleComponent;

class MapObjectScaleComponent : public MapObjectAbstractComponent {
public:
    // 1 while there is no record to keep it.
    float Scale() const;
    // A new value is stored in the record and rescales the art at once.
    void SetScale(float scale);
    // Shows the scale of that record instead of the owner's own.
    void AddBindMapObject(const std::shared_ptr<::UserMapObject>& record);

    void Create() override;
    void UpdateAfterContent() override;

private:
    // The record's scale part, added to it when missing; none without a record.
    UserMapObjectScaleComponent* UserScale() const;

    std::weak_ptr<::UserMapObject> _bindUserMapObject;
};
