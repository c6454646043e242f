#pragma once
// Mirrors a panel with its map object: the panel's horizontal scale keeps the
// template's sign while the object is upright and takes the other one while
// the object is mirrored. Kept for older templates; new ones need no rotator.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class UiPanelBase;

class UiPanelRotatorWithObject : public engine::Component {
public:
    // Found on creation when the template leaves it unset.
    engine::Handle<UiPanelBase> panel;
    // The panel's template has a negative horizontal scale.
    bool scaleMinusDefault = false;

    // Binds the rotator to p, or searches again when none is given and none is known.
    void Reinit(UiPanelBase* p);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindPanel();
    void Bind();
    void RecordAndSubscribe();
    void Apply();

    engine::Disposable _positionChanged;
    engine::Disposable _mapObjectInit;
};
