/*
 * Shares the layout arithmetic of rows and columns, with the axis and the group's direction passed
 * in. CalcAlongAxis first sums up what the children ask for; SetChildrenAlongAxis later divides
 * the group's real size using those totals. Both read child sizes through GetChildSizes, so the
 * totals and the placement agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

#include <algorithm>

namespace engine {

namespace {

float ScaleOn(const RectTransform& child, int axis)
{
    Vector3 scale = child.LocalScale();
    return axis == 0 ? scale.x : scale.y;
}

} // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    AxisSettings settings = SettingsFor(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True when the axis runs across the group, such as the height of a row. Across, the largest
    // child decides; along, the children add up.
    bool across = isVertical != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        ChildSizes sizes = GetChildSizes(*child, axis, settings);
        float scale = settings.UseScale ? ScaleOn(*child, axis) : 1.0f;
        if (across) {
            totalMin = std::max(sizes.Min * scale + padding, totalMin);
            totalPreferred = std::max(sizes.Preferred * scale + padding, totalPreferred);
            totalFlexible = std::max(sizes.Flexible * scale, totalFlexible);
        } else {
            totalMin += sizes.Min * scale + _spacing;
            totalPreferred += sizes.Preferred * scale + _spacing;
            totalFlexible += sizes.Flexible * scale;
        }
    }
    // Every child added a spacing, one more than there are gaps: three children of 50 with spacing
    // 10 reach 180 and end at 170. An empty group added none and keeps just its padding.
    if (!across && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    AxisSettings settings = SettingsFor(axis);
    if (isVertical != (axis == 1)) {
        PlaceAcross(axis, settings);
    } else {
        PlaceAlong(axis, settings);
    }
}

HorizontalOrVerticalLayoutGroup::AxisSettings HorizontalOrVerticalLayoutGroup::SettingsFor(int axis) const
{
    if (axis == 0) {
        return {_childControlWidth, _childScaleWidth, _childForceExpandWidth};
    }
    return {_childControlHeight, _childScaleHeight, _childForceExpandHeight};
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, const AxisSettings& settings)
{
    ChildSizes sizes{};
    if (settings.ControlSize) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
            LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // Equal minimum and preferred sizes keep the cell at the child's own size unless
        // force-expand lets it grow.
        float own = AxisOf(child.SizeDelta(), axis);
        sizes = {own, own, 0};
    }
    if (settings.ForceExpand) {
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis, const AxisSettings& settings)
{
    float size = AxisOf(GetRectTransform().Size(), axis);
    float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    for (RectTransform* child : ChildrenInOrder()) {
        ChildSizes sizes = GetChildSizes(*child, axis, settings);
        float scale = settings.UseScale ? ScaleOn(*child, axis) : 1.0f;
        // A flexible child fills the inner size; others stop at their preferred size. With inner
        // size 180, minimum 50 and preferred 120, an inflexible child gets 120 and a flexible one
        // 180. If the inner size is only 30, both keep 50 and overflow.
        float required = std::clamp(inner, sizes.Min, std::max(sizes.Min, sizes.Flexible > 0 ? size : sizes.Preferred));
        float start = GetStartOffset(axis, required * scale);
        Place(*child, axis, start, required, settings);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis, const AxisSettings& settings)
{
    float size = AxisOf(GetRectTransform().Size(), axis);
    // These totals must come from a CalcAlongAxis run for the same axis, and they include the
    // padding.
    float totalMin = GetTotalMinSize(axis);
    float totalPreferred = GetTotalPreferredSize(axis);
    float totalFlexible = GetTotalFlexibleSize(axis);
    float position = axis == 0 ? Padding().Left : Padding().Top;
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the children are aligned as a block; the padding is
        // taken off to leave the size of the content alone.
        if (totalFlexible == 0) {
            position = GetStartOffset(axis, totalPreferred - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else if (totalFlexible > 0) {
            // Surplus per unit of flexibility: 100 spare over a total of 2 gives a child of
            // flexibility 1 another 50.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero, and there is then no range to grow through. Otherwise
    // this is the share of that range that fits: totals 100 and 200 in a size of 150 give 0.5, so
    // a child of 20 to 60 gets 40. Below the total minimum it stays 0 and children overflow.
    if (totalMin != totalPreferred) {
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (RectTransform* child : ChildrenInOrder()) {
        ChildSizes sizes = GetChildSizes(*child, axis, settings);
        float scale = settings.UseScale ? ScaleOn(*child, axis) : 1.0f;
        float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * minToPreferred + sizes.Flexible * flexibleMultiplier;
        Place(*child, axis, position, childSize, settings);
        // The size handed to the child is unscaled, but the next one starts after its scaled
        // extent.
        position += childSize * scale + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Place(
    RectTransform& child, int axis, float position, float size, const AxisSettings& settings) const
{
    float scale = settings.UseScale ? ScaleOn(child, axis) : 1.0f;
    if (settings.ControlSize) {
        SetChildAlongAxisWithScale(child, axis, position, size, scale);
        return;
    }
    // Here the size is that of the cell: a child of 60 in a cell of 100 with alignment 0.5 starts
    // 20 in.
    float offsetInCell = (size - AxisOf(child.SizeDelta(), axis)) * GetAlignmentOnAxis(axis);
    SetChildAlongAxisWithScale(child, axis, position + offsetInCell, scale);
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::ChildrenInOrder() const
{
    // Reverses a copy, so the group's own child list keeps its order.
    std::vector<RectTransform*> children = RectChildren();
    if (_reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

} // namespace engine
