#pragma once
// Children in one row or one column with spacing between them. Along the group
// each child gets its minimum, grows towards its preferred size as space allows
// and shares what is left by flexibility; across the group each child fills
// the inner size within its limits. Controlling a size sets the child's size
// from its layout input; without control the child keeps its own size and is
// aligned in its cell. Force-expand makes every child at least flexible 1.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }
    bool ChildScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(_childScaleWidth, value); }
    bool ChildScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(_childScaleHeight, value); }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

protected:
    // Axis 0 is horizontal; `isVertical` says which way the group runs.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float Min;
        float Preferred;
        float Flexible;
    };
    struct AxisSettings {
        bool ControlSize;
        bool UseScale;
        bool ForceExpand;
    };

    AxisSettings SettingsFor(int axis) const;
    static ChildSizes GetChildSizes(const RectTransform& child, int axis, const AxisSettings& settings);
    void PlaceAcross(int axis, const AxisSettings& settings);
    void PlaceAlong(int axis, const AxisSettings& settings);
    void Place(RectTransform& child, int axis, float position, float size, const AxisSettings& settings) const;
    std::vector<RectTransform*> ChildrenInOrder() const;

    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;
};

} // namespace engine
