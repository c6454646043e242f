/*
 * Converts between screen pixels and world units from the object's position and the orthographic
 * size, and keeps a list of enabled cameras from which the main one is picked. Enabling appends a
 * camera and disabling removes it, so the first match is the one enabled earliest.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<Handle<Camera>>& EnabledCameras()
{
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

// The screen's size, one pixel at least so an unknown screen never divides by zero.
Vector2 ScreenSize()
{
    return {static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(std::max(Screen::Height(), 1))};
}

} // namespace

float Camera::Aspect() const
{
    if (Screen::Width() <= 0 || Screen::Height() <= 0) {
        return 1;
    }
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::UnitsPerPixel() const
{
    // With a size of 5 and a screen 1000 pixels high, a pixel is 2 * 5 / 1000 = 0.01 units.
    return 2 * _orthographicSize / ScreenSize().y;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    Vector3 eye = GetTransform().Position();
    Vector2 centre = ScreenSize() / 2;
    float unit = UnitsPerPixel();
    return {eye.x + (screenPoint.x - centre.x) * unit, eye.y + (screenPoint.y - centre.y) * unit, eye.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    Vector3 eye = GetTransform().Position();
    Vector2 centre = ScreenSize() / 2;
    float unit = UnitsPerPixel();
    // An orthographic size of zero makes the unit zero; each point then lands on the centre
    // instead of being divided by zero.
    if (unit == 0) {
        return {centre.x, centre.y, worldPoint.z - eye.z};
    }
    return {centre.x + (worldPoint.x - eye.x) / unit, centre.y + (worldPoint.y - eye.y) / unit, worldPoint.z - eye.z};
}

Camera* Camera::Main()
{
    auto& cameras = EnabledCameras();
    // Handles that have gone empty are dropped first, since the loop below dereferences each one.
    std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera; });
    for (const auto& camera : cameras) {
        if (camera->GetGameObject().CompareTag(MainCameraTag)) {
            return camera.Get();
        }
    }
    return nullptr;
}

void Camera::OnEnable()
{
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(EnabledCameras(), Handle<Camera>(this));
}

} // namespace engine
