#pragma once
// The scene object of a location map (story islands, the party map, estates):
// it shows or hides itself with its model object's visibility and plays no
// default animation of its own.

#include "Map/MapObject.h"

#include "engine/core/Disposable.h"

#include <memory>

class MapObjectLocation : public MapObject {
public:
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void SetDefaultAnimation() override {}

protected:
    void OnDestroy() override;

private:
    engine::Disposable _isShowedSubscribe;
};
