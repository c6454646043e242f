/*
 * Tests UI rectangles in two ways. The visibility tests project world corners through the main
 * camera and look for one inside a screen area, while the overlap tests compare world rectangles
 * without a camera. The visibility tests pass the corners through the static objectCorners, so
 * each call overwrites what the last one left there.
 */
#include "UI/General/RendererExtensions.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

// Reads objectCorners, which the caller must fill first. One corner inside is enough. The near
// edges count as inside and the far ones do not: on an area from 0 to 1920, x = 0 passes and x =
// 1920 fails.
bool ProjectsInto(const engine::Camera& camera, const engine::Rect& area)
{
    for (const engine::Vector3& corner : RendererExtensions::objectCorners) {
        const engine::Vector3 point = camera.WorldToScreenPoint(corner);
        if (point.x >= area.x && point.x < area.XMax() && point.y >= area.y && point.y < area.YMax()) {
            return true;
        }
    }
    return false;
}

// A centre of (100, 50) with size 40 by 20 starts at (80, 40).
engine::Rect CentredRect(engine::Vector3 centre, float width, float height)
{
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Turns a negative size around without moving the area covered: x = 10 with width -4 becomes x = 6
// with width 4.
engine::Rect Positive(engine::Rect rect)
{
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

} // namespace

bool RendererExtensions::IsVisible(const engine::RectTransform& rectTransform)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (rectTransform.GetGameObject().Parent() == nullptr || camera == nullptr) {
        return false;
    }
    // Read every time: the screen turns and windows resize.
    screenBounds = {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    objectCorners = rectTransform.WorldCorners();
    return ProjectsInto(*camera, screenBounds);
}

bool RendererExtensions::IsVisibleIn(const engine::RectTransform& rectTransform, const engine::RectTransform& checkTransform)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (rectTransform.GetGameObject().Parent() == nullptr || camera == nullptr) {
        return false;
    }
    // Computed with corners of its own, so it does not disturb objectCorners.
    const engine::Rect area = ToScreenSpaceRect(checkTransform);
    objectCorners = rectTransform.WorldCorners();
    return ProjectsInto(*camera, area);
}

engine::Rect RendererExtensions::ToScreenSpaceRect(const engine::RectTransform& rectTransform)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    const auto corners = rectTransform.WorldCorners();
    // Corners 0 and 2 are opposite each other, so two projections give the whole rectangle.
    const engine::Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const engine::Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

engine::Rect RendererExtensions::WorldRect(const engine::RectTransform& rectTransform)
{
    const engine::Vector3 scale = rectTransform.LossyScale();
    const engine::Vector2 size = rectTransform.SizeDelta();
    // The position is taken as the centre; a size of 100 by 50 at scale 2 gives 200 by 100 around
    // it.
    return CentredRect(rectTransform.Position(), size.x * scale.x, size.y * scale.y);
}

engine::Rect RendererExtensions::WorldRect2(const engine::RectTransform& rectTransform)
{
    const engine::Vector3 scale = rectTransform.LossyScale();
    const engine::Vector2 size = rectTransform.Size();
    return CentredRect(rectTransform.Position(), size.x * scale.x, size.y * scale.y);
}

bool RendererExtensions::Overlaps(const engine::RectTransform& a, const engine::RectTransform& b)
{
    return Overlaps(a, b, false);
}

bool RendererExtensions::Overlaps(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse)
{
    engine::Rect first = WorldRect2(a);
    engine::Rect second = WorldRect2(b);
    // A negative scale makes a width or height negative, which puts the far edge before the near
    // one; flipping both rectangles lets the comparison below work for them.
    if (allowInverse) {
        first = Positive(first);
        second = Positive(second);
    }
    // The comparisons are strict, so rectangles that merely touch, such as 0 to 10 and 10 to 20,
    // do not overlap.
    return first.x < second.XMax() && second.x < first.XMax() && first.y < second.YMax() && second.y < first.YMax();
}
