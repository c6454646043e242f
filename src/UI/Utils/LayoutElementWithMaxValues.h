#pragma once
// A layout element that lets its object's own preferred size (a text's) grow
// up to a limit: the preferred width and height are those of the object's
// other layout elements, at most MaxWidth and MaxHeight. A limit below 0
// leaves that size to the others.

#include "engine/ui/LayoutElement.h"

class LayoutElementWithMaxValues : public engine::LayoutElement {
public:
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Above the text's priority, so the limited size wins.
    int LayoutPriority() const override { return 1; }

    float MaxWidth() const { return _maxWidth; }
    float MaxHeight() const { return _maxHeight; }
    void SetMaxWidth(float value);
    void SetMaxHeight(float value);

private:
    // The largest preferred size the object's other layout elements ask for.
    float OthersPreferred(bool width) const;

    float _maxWidth = -1;
    float _maxHeight = -1;
};
