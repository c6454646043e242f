/*
 * Finds the camera on its own object at start, then copies the followed camera's size into it
 * every frame while both exist.
 */
#include "UI/Utils/OrthographicCamScaler.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

void OrthographicCamScaler::Start()
{
    cam = GetComponent<engine::Camera>();
}

void OrthographicCamScaler::Update()
{
    if (cam && targetCam) {
        cam->SetOrthographicSize(targetCam->OrthographicSize());
    }
}
