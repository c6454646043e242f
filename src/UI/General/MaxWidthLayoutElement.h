#pragma once
// Caps the preferred width its element reports: the smaller of what the other
// components of the element prefer and the maximum, so a short text keeps its
// size and a long one stops at the maximum.

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

class MaxWidthLayoutElement : public engine::Component, public engine::ILayoutElement {
public:
    // Above the element's own components, so its capped width wins.
    static constexpr int PRIORITY = 2;

    float MaxWidth() const { return _maxWidth; }
    // Below 0 switches the cap off.
    void SetMaxWidth(float value) { _maxWidth = value; }

    float MinWidth() const override { return -1; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return -1; }
    float PreferredHeight() const override { return -1; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return PRIORITY; }

private:
    float _maxWidth = -1;
};
