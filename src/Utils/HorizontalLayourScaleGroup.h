#pragma once
// The game's horizontal layout group for UI containers: children left to
// right (right to left when reversed), with spacing, sized by their layout
// input or their own size, and counted at their local scale when asked.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

class HorizontalLayourScaleGroup : public engine::HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};
