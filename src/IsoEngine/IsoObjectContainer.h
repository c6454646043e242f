#pragma once
// An iso object that holds others: it owns the tile matrix of its grid, the
// list of its children and the depth renderer, and answers where an object
// may stand. Its node has the children "ObjectsContainer" (where the children
// live) and "Grid/Matrix" (the tile map of the grid).

#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoRenderer.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>
#include <vector>

class IsoObjectContainer : public IsoObject {
public:
    // The logic layer is never drawn.
    static inline bool MatrixVisible = false;

    engine::Handle<engine::Tilemap> Tilemap;
    engine::Handle<engine::GameObject> ObjectsContainer;
    std::unique_ptr<IsoTileMatrixAbstract> TileMatrix;
    std::vector<IsoObject*> Children;

    IIsoRenderer* Renderer() const { return _renderer.Get(); }

    void AddChild(IsoObject& isoObject, bool render = true);
    // Destroys the child's node.
    void RemoveChild(IsoObject& isoObject);
    // Whether the object fits with its anchor on that cell.
    bool CanAddChild(const IsoObject& isoObject, IsoCell toPoint) const;
    virtual bool IsTileFree(IsoCell pos, const IsoObject* target) const;
    // Anchor cells where the object fits, the squares around nearPosition
    // first, then the whole matrix.
    std::vector<IsoCell> GetAvailablePositions(
        const IsoObject& isoObject, std::optional<IsoCell> nearPosition, bool firstAvailable, bool visibleOnly) const;
    void EnableDisableObjects(bool enable);
    int Width() const { return TileMatrix ? TileMatrix->Width() : 0; }
    int Height() const { return TileMatrix ? TileMatrix->Height() : 0; }

    template <typename T>
    T& CreateIsoObject(IsoCell size)
    {
        T& isoObject = NewIsoObjectNode().AddComponent<T>();
        PrepareIsoObject(isoObject, size);
        return isoObject;
    }

    template <typename T>
    T& SetRenderer()
    {
        T& renderer = GetGameObject().AddComponent<T>();
        _renderer = &renderer;
        return renderer;
    }

protected:
    void Awake() override;
    virtual std::unique_ptr<IsoTileMatrixAbstract> CreateTileMatrix();
    // The ground kind of a tile the scene painted, as the base prefabs say.
    static TileBaseType SceneTileType(const Tile& tile);

private:
    friend class IsoObject;

    // A child whose node is going: it leaves the matrix, the list and the renderer.
    void ForgetChild(IsoObject& isoObject);
    engine::GameObject& NewIsoObjectNode();
    void PrepareIsoObject(IsoObject& isoObject, IsoCell size);

    engine::Handle<IsoRenderer> _renderer;
};
