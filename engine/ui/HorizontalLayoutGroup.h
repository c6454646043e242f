#pragma once
// Lays its children out left to right.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class GameObject;

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    // Adds to `node` a row of children that keep their own sizes, `spacing`
    // apart, centred as a whole: a price, a reward or a page's dots.
    static HorizontalLayoutGroup& AddCentredRow(GameObject& node, float spacing);
};

} // namespace engine
