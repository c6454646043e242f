/*
 * Adds the world's view port on waking and destroys its touch controller on release.
 */
#include "IsoEngine/IsoWorld.h"

void IsoWorld::Awake()
{
    IsoObjectContainer::Awake();
    CreateViewPort();
}

void IsoWorld::CreateViewPort()
{
    ViewPort = &GetGameObject().AddComponent<IsoViewPort>();
}

void IsoWorld::ReleaseTouchController()
{
    if (auto* controller = TouchController.Get()) {
        // Immediate, so the old one is gone before SetTouchController adds the next.
        engine::Object::DestroyImmediate(controller);
    }
    TouchController = {};
}
