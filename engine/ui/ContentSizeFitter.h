#pragma once
// Sizes its own element to the minimum or preferred size its layout
// components ask for, per axis.

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }

private:
    void Fit(int axis);
    void MarkDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
