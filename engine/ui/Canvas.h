#pragma once
// The root of a UI tree. A screen-space overlay canvas covers the screen: its
// rectangle is the screen divided by its scale factor, so its world units are
// screen pixels (origin bottom-left, y up) and it is drawn over everything. A
// world-space canvas is placed like any scene object and seen through its
// camera (the main camera when it names none). Canvases draw and take pointer
// events in sorting order; a nested canvas belongs to its parent canvas unless
// it overrides sorting.

#include "engine/core/Vector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SortingLayer.h"

#include <string>
#include <vector>

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    // A nested canvas with its own sorting draws and takes events as a unit.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);

    bool IsRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Whether this canvas draws and sorts on its own.
    bool IsSortingUnit() const;
    // From the canvas scaler on the root canvas; 1 without one.
    float ScaleFactor() const;
    RectTransform& GetRectTransform() const;

    // The camera that maps screen points onto this canvas: none for overlays.
    Camera* EventCamera() const;
    Vector2 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;

    // Brings every canvas up to date: overlay rectangles follow the screen size
    // and scale, changed layouts are rebuilt. Drawing, raycasts and scroll
    // bounds call it first.
    static void ForceUpdateCanvases();
    // The enabled sorting units, bottom first: world-space canvases by sorting
    // layer and order, then overlays by order; ties in hierarchy order.
    static std::vector<Canvas*> SortedCanvases();
    // The same order written over sorted; a frame with the same canvases as the
    // last allocates nothing.
    static void SortCanvasesInto(std::vector<Canvas*>& sorted);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // An overlay root covers the screen.
    void FitScreen();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    std::string _sortingLayerName{SortingLayer::DefaultName};
    bool _overrideSorting = false;
    Handle<Camera> _worldCamera;
};

} // namespace engine
