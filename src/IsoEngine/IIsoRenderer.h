/*
 * A pure interface for depth order; in IsoEstateRenderer, Render sets the depth of one object,
 * while RenderForce goes over all its children again.
 */
#pragma once
// Gives the children of a world their depth values.

#include <vector>

class IsoObject;

class IIsoRenderer {
public:
    virtual ~IIsoRenderer() = default;

    virtual bool IsIsoObjectVisible(IsoObject& isoObject) = 0;
    virtual void OnRemoveChild(IsoObject& isoObject) = 0;
    virtual void OnObjectChangeContent(IsoObject& isoObject) = 0;
    virtual void RenderForce() = 0;
    virtual void Render(IsoObject& newObject) = 0;
    virtual const std::vector<IsoObject*>& GetAllVisibleObjects() = 0;
};
