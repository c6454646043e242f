/*
 * Gathers the children a layout may place, holds the totals derived groups compute and turns
 * positions into anchored child rectangles. CalculateLayoutInputHorizontal must run first in a
 * rebuild, as it refreshes the child list that the later passes can use. Separately, enabled
 * groups sit in a shared list that NoticeChildChanges scans, comparing the shown children of each
 * group with the ids remembered last.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Handle<LayoutGroup>>& EnabledGroups()
{
    static std::vector<Handle<LayoutGroup>> groups;
    return groups;
}

// Position runs right and down from the upper-left corner while anchored y grows upward, hence the
// minus signs. It is the pivot that gets placed: with scale 1, position 10, size 100 and pivot
// 0.5, x becomes 60 and y becomes -60.
void PlaceChild(RectTransform& child, int axis, float position, float size, float scaleFactor)
{
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 anchored = child.AnchoredPosition();
    float pivot = AxisOf(child.Pivot(), axis);
    SetAxisOf(anchored, axis, axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1 - pivot) * scaleFactor);
    child.SetAnchoredPosition(anchored);
}

} // namespace

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // These are raw pointers, so the list is collected afresh on each horizontal pass.
    _rectChildren.clear();
    for (GameObject* child : GetGameObject().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (rect != nullptr && child->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*child)) {
            _rectChildren.push_back(rect);
        }
    }
}

void LayoutGroup::MarkDirty()
{
    if (IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
    }
}

RectTransform& LayoutGroup::GetRectTransform() const
{
    return RectTransform::Ensure(GetGameObject());
}

void LayoutGroup::NoticeChildChanges()
{
    auto& groups = EnabledGroups();
    std::erase_if(groups, [](const Handle<LayoutGroup>& group) { return !group; });
    // Checked in place first: every frame calls this, and most change nothing.
    const auto changed = [](const Handle<LayoutGroup>& group) { return group && group->ShownChildrenChanged(); };
    if (std::none_of(groups.begin(), groups.end(), changed)) {
        return;
    }
    // A copy is walked, so groups may join or leave the shared list during the loop. Each one is
    // tested again, as most have not changed and a handle may have emptied.
    for (const Handle<LayoutGroup>& handle : std::vector<Handle<LayoutGroup>>(groups)) {
        if (changed(handle)) {
            LayoutGroup* group = handle.Get();
            // Remembered here, so the next scan does not report the same change again.
            group->_noticedChildren = group->ShownChildIds();
            group->MarkDirty();
        }
    }
}

void LayoutGroup::OnEnable()
{
    GetRectTransform();
    EnabledGroups().emplace_back(this);
    // Taken now, so children already shown do not count as a change at the next scan.
    _noticedChildren = ShownChildIds();
    MarkDirty();
}

void LayoutGroup::OnDisable()
{
    std::erase(EnabledGroups(), Handle<LayoutGroup>(this));
    // Goes round MarkDirty, which would drop the mark if the group already counts as inactive.
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

float LayoutGroup::GetTotalMinSize(int axis) const
{
    return AxisOf(_totalMin, axis);
}

float LayoutGroup::GetTotalPreferredSize(int axis) const
{
    return AxisOf(_totalPreferred, axis);
}

float LayoutGroup::GetTotalFlexibleSize(int axis) const
{
    return AxisOf(_totalFlexible, axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    SetAxisOf(_totalMin, axis, totalMin);
    SetAxisOf(_totalPreferred, axis, totalPreferred);
    SetAxisOf(_totalFlexible, axis, totalFlexible);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    float available = AxisOf(GetRectTransform().Size(), axis);
    // Negative when the content overflows. With 300 available, paddings of 10 and 20 and content
    // of 170, 100 is spare, so a centred start is 10 + 50 = 60.
    float surplus = available - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    return axis == 0 ? HorizontalFactor(_childAlignment) : VerticalFactor(_childAlignment);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const
{
    SetChildAlongAxisWithScale(child, axis, position, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const
{
    SetChildAlongAxisWithScale(child, axis, position, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float scaleFactor) const
{
    PlaceChild(child, axis, position, AxisOf(child.SizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float size, float scaleFactor) const
{
    // With both anchors on one point, the size delta is the size itself.
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.SizeDelta();
    SetAxisOf(sizeDelta, axis, size);
    child.SetSizeDelta(sizeDelta);
    PlaceChild(child, axis, position, size, scaleFactor);
}

std::vector<int> LayoutGroup::ShownChildIds() const
{
    std::vector<int> ids;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const GameObject& child = object.GetChild(i); child.ActiveInHierarchy()) {
            ids.push_back(child.InstanceId());
        }
    }
    return ids;
}

bool LayoutGroup::ShownChildrenChanged() const
{
    const GameObject& object = GetGameObject();
    std::size_t shown = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        // Order counts too: 4, 7 remembered against 7, 4 shown is a change. The size test comes
        // first to keep the index in range.
        if (shown == _noticedChildren.size() || _noticedChildren[shown] != child.InstanceId()) {
            return true;
        }
        ++shown;
    }
    return shown != _noticedChildren.size();
}

} // namespace engine
