/*
 * Switches the picture's whole game object on or off; without a picture nothing happens.
 */
#include "UI/Screens/Chat/MessageComponentSystemImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void MessageComponentSystemImage::SetShown(bool shown)
{
    if (engine::Image* picture = systemImage.Get()) {
        picture->GetGameObject().SetActive(shown);
    }
}
