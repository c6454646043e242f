#pragma once
// The root container of a map: the container with its camera and its touch
// controller, both on the world's own node.

#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoViewPort.h"

class IsoWorld : public IsoObjectContainer {
public:
    engine::Handle<IsoViewPort> ViewPort;
    engine::Handle<IsoBaseTouchController> TouchController;

    // Replaces the touch controller with a new one of that kind.
    template <typename T>
    T& SetTouchController()
    {
        ReleaseTouchController();
        T& controller = GetGameObject().AddComponent<T>();
        TouchController = &controller;
        return controller;
    }

    virtual void SetDisposed() { Disposed = true; }

protected:
    void Awake() override;
    virtual void CreateViewPort();
    // The current controller goes; maps keep theirs, only switched off.
    virtual void ReleaseTouchController();
};
