#pragma once
// Base of the components that place their children: padding, the alignment of
// the children inside the free space, the list of children taking part, the
// totals it reports as its own layout input, and the placing helpers (a placed
// child is anchored to the group's upper-left corner). Setting a property
// marks the layout for rebuilding when the value changed; so do enabling,
// disabling, children coming, going, or being shown or hidden.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { SetProperty(_padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(_childAlignment, alignment); }

    // Collects the children taking part; derived groups call it first.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return GetTotalMinSize(0); }
    float PreferredWidth() const override { return GetTotalPreferredSize(0); }
    float FlexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float MinHeight() const override { return GetTotalMinSize(1); }
    float PreferredHeight() const override { return GetTotalPreferredSize(1); }
    float FlexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int LayoutPriority() const override { return 0; }

    void MarkDirty();
    RectTransform& GetRectTransform() const;

    // Marks the groups whose shown children changed since they last looked
    // (showing or hiding a child tells its parent nothing).
    static void NoticeChildChanges();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override { MarkDirty(); }

    // The active children with a rect transform that do not ignore layout.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // Where content of the given size starts on the axis (from the left or
    // the top), padding and alignment included.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 of the free space before the content.
    float GetAlignmentOnAxis(int axis) const;

    // `position` is the distance from the group's left or top edge.
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float size, float scaleFactor) const;

    template <typename T>
    void SetProperty(T& field, T value)
    {
        if (field == value) {
            return;
        }
        field = value;
        MarkDirty();
    }

private:
    std::vector<int> ShownChildIds() const;
    // Whether ShownChildIds() differs from the children noticed last.
    bool ShownChildrenChanged() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
    std::vector<int> _noticedChildren;
};

} // namespace engine
