/*
 * Registers enabled canvases, fits root overlay canvases to the screen and sorts the canvases for
 * drawing order. Render mode, scale and event camera are read from the root canvas, so nested
 * canvases follow it. Overlay canvases treat world units as screen pixels, while the others
 * convert points through a camera. ForceUpdateCanvases fits the canvases first and then runs the
 * pending layout work.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ReusedVector.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// Holds handles in the order of enabling. One may outlive its canvas, so users check it before
// use.
std::vector<Handle<Canvas>>& EnabledCanvases()
{
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

// The object's place in the hierarchy as a path of indices, so that comparing
// two paths compares hierarchy order.
// Appends the sibling indices from the root down to the object.
void AddHierarchyPath(const GameObject& object, std::vector<int>& paths)
{
    // Other paths may already lie in the vector, so only the part appended here is reversed from
    // leaf-to-root into root-to-leaf order.
    const std::size_t start = paths.size();
    const GameObject* node = &object;
    for (; node->Parent() != nullptr; node = node->Parent()) {
        paths.push_back(node->GetSiblingIndex());
    }
    paths.push_back(static_cast<int>(SceneManager::RootIndex(*node)));
    std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(start), paths.end());
}

Canvas* EnclosingCanvas(const Canvas& canvas)
{
    // The search starts at the parent, since starting at the canvas's own object would find the
    // canvas itself.
    GameObject* parent = canvas.GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}

} // namespace

bool Canvas::IsRootCanvas() const
{
    return EnclosingCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    while (Canvas* outer = EnclosingCanvas(*root)) {
        root = outer;
    }
    return *root;
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* root = this;
    while (const Canvas* outer = EnclosingCanvas(*root)) {
        root = outer;
    }
    return *root;
}

bool Canvas::IsSortingUnit() const
{
    return _overrideSorting || IsRootCanvas();
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = RootCanvas();
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    // Only an active scaler on an overlay root scales; in the other cases one canvas unit is one
    // world unit.
    if (root._renderMode != RenderMode::ScreenSpaceOverlay || scaler == nullptr || !scaler->IsActiveAndEnabled()) {
        return 1;
    }
    return scaler->ComputeScaleFactor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

RectTransform& Canvas::GetRectTransform() const
{
    return RectTransform::Ensure(GetGameObject());
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _worldCamera = camera;
}

Camera* Canvas::EventCamera() const
{
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Camera* camera = root.WorldCamera();
    // May still be null when there is no main camera; the point conversions then pass coordinates
    // through unchanged, as for an overlay.
    return camera != nullptr ? camera : Camera::Main();
}

Vector2 Canvas::WorldToScreenPoint(Vector3 worldPoint) const
{
    const Camera* camera = EventCamera();
    return camera != nullptr ? camera->WorldToScreenPoint(worldPoint).XY() : worldPoint.XY();
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screenPoint) const
{
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        return Vector3(screenPoint);
    }
    Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint));
    // The camera supplies x and y, while z is put on the canvas's own plane.
    return {world.x, world.y, GetTransform().Position().z};
}

void Canvas::ForceUpdateCanvases()
{
    auto& canvases = EnabledCanvases();
    std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    // Fitted from a copy, as fitting one may enable or disable another; every
    // scroll view asks for this each frame.
    static ReusedVector<Handle<Canvas>> copies;
    auto fitted = copies.Take();
    fitted->assign(canvases.begin(), canvases.end());
    for (const Handle<Canvas>& canvas : *fitted) {
        // Fitting an earlier canvas may have destroyed this one, so the handle is asked again
        // here.
        if (Canvas* alive = canvas.Get()) {
            alive->FitScreen();
        }
    }
    // Layout comes after the fitting loop, so that it works with the new canvas sizes.
    LayoutGroup::NoticeChildChanges();
    LayoutRebuilder::RebuildMarked();
}

std::vector<Canvas*> Canvas::SortedCanvases()
{
    std::vector<Canvas*> sorted;
    SortCanvasesInto(sorted);
    return sorted;
}

void Canvas::SortCanvasesInto(std::vector<Canvas*>& sorted)
{
    struct Entry {
        // Compared left to right: overlay, layer, sorting order. As false sorts before true,
        // camera canvases come first and overlays end up last, on top.
        std::tuple<bool, int, int> Key;
        // The entry's hierarchy path in paths.
        std::size_t PathStart;
        // A start and a size rather than a pointer, because paths may move its storage while later
        // entries are appended.
        std::size_t PathSize;
        Canvas* Unit;
    };
    // Kept between calls for their storage; nothing below calls back in here.
    static std::vector<Entry> entries;
    static std::vector<int> paths;
    entries.clear();
    paths.clear();
    for (const Handle<Canvas>& handle : EnabledCanvases()) {
        Canvas* canvas = handle.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->IsSortingUnit()) {
            continue;
        }
        bool overlay = canvas->RootCanvas()._renderMode == RenderMode::ScreenSpaceOverlay;
        // Overlays share layer 0, so among themselves the sorting order decides, whatever layer
        // name they carry.
        int layer = overlay ? 0 : SortingLayer::ValueOf(canvas->_sortingLayerName);
        const std::size_t start = paths.size();
        AddHierarchyPath(canvas->GetGameObject(), paths);
        entries.push_back({{overlay, layer, canvas->_sortingOrder}, start, paths.size() - start, canvas});
    }
    const auto path = [](const Entry& entry) {
        return std::span<const int>(paths).subspan(entry.PathStart, entry.PathSize);
    };
    std::sort(entries.begin(), entries.end(), [&path](const Entry& a, const Entry& b) {
        if (a.Key != b.Key) {
            return a.Key < b.Key;
        }
        const std::span<const int> left = path(a);
        const std::span<const int> right = path(b);
        // Ties fall back to hierarchy order. A path that is a prefix of another sorts first, so a
        // canvas at {0, 2} comes before its child at {0, 2, 1}.
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
    });
    sorted.clear();
    for (const Entry& entry : entries) {
        sorted.push_back(entry.Unit);
    }
}

void Canvas::Awake()
{
    GetRectTransform();
}

void Canvas::OnEnable()
{
    EnabledCanvases().emplace_back(this);
    // Fitted at once, so the canvas has its screen size without waiting for the next
    // ForceUpdateCanvases.
    FitScreen();
}

void Canvas::OnDisable()
{
    std::erase(EnabledCanvases(), Handle<Canvas>(this));
}

void Canvas::FitScreen()
{
    // Nested and camera canvases keep the rectangle they were given.
    if (_renderMode != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) {
        return;
    }
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1920 x 1080 screen at scale 1.5 gives 1280 x 720, which the
    // local scale below brings back to the full screen.
    rect.SetSizeDelta(screen / scale);
    Transform* parent = rect.Parent();
    Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3{1, 1, 1};
    // Dividing by the parent's scale cancels it: scale 1.5 under a parent scaled by 2 is stored as
    // 0.75. A zero parent scale cannot be cancelled, so the plain scale is used to avoid dividing
    // by zero.
    rect.SetLocalScale({parentScale.x != 0 ? scale / parentScale.x : scale, parentScale.y != 0 ? scale / parentScale.y : scale, 1});
    // With the pivot in the middle, half the screen size centres the rectangle, so its lower
    // corner meets the screen's origin.
    rect.SetPosition({screen.x / 2, screen.y / 2, 0});
}

} // namespace engine
