#pragma once
// The footprint grid shown under an object while it is moved: green where it
// may stand, red where it may not. It follows the object's position and tints
// the object's art to match.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

class AssetManagerLocal;
class IsoObject;
class IsoObjectContainer;

namespace engine {
class GameObject;
} // namespace engine

class MapObjectTiles : public engine::Component {
public:
    IsoObject* MapObject = nullptr;
    IsoObjectContainer* world = nullptr;
    engine::Handle<engine::GameObject> backGreen;
    engine::Handle<engine::GameObject> backRed;

    // Loads both grids; rejects when the object or its container is missing, or a grid's art is.
    engine::Promise<void> Init(IsoObject* mapObject);
    void SetActive(bool isActive, bool changeObjectColor);

    // The grid's art for an object of that width, "grid3_*" for one cell, else "grid5_*".
    static std::string GridAssetPath(int width, bool green);
    // Stands in for grid art that does not exist: an empty shape that the
    // tiles fill with the object's footprint, green or red. Paths already
    // registered keep their art.
    static void RegisterPlaceholderArt();

protected:
    virtual void OnChangePosition();
    void OnDestroy() override;

private:
    engine::Promise<void> LoadGrid(AssetManagerLocal& assets, bool green, float scale, float dy);
    void FillPlaceholder(engine::GameObject& grid, bool green, float dy) const;

    engine::Disposable _positionSubscription;
};
