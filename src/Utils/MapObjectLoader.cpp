/*
 * Turns the image a fixed step per Update, so its speed follows the frame rate.
 */
#include "Utils/MapObjectLoader.h"

#include "engine/scene/Transform.h"

void MapObjectLoader::Update()
{
    if (loaderImage == nullptr) {
        return;
    }
    engine::Transform& transform = loaderImage->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() + SpinPerFrame);
}
