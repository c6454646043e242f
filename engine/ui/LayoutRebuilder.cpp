/*
 * Collects the layout roots that need work and rebuilds them together. Marking climbs from the
 * changed element to its root and stores a handle in the shared state; RebuildMarked takes that
 * list, drops dead and inactive roots and rebuilds the rest from the top of the hierarchy down.
 * One rebuild walks the tree four times: input then control for the horizontal axis, then the same
 * for the vertical.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct RebuildState {
    std::vector<Handle<RectTransform>> Marked;
    bool Rebuilding = false;
};

RebuildState& State()
{
    static RebuildState state;
    return state;
}

template <typename T>
std::vector<T*> ActiveComponents(const GameObject& object)
{
    std::vector<T*> found = object.GetComponents<T>();
    std::erase_if(found, [](T* item) {
        // The cast goes from the layout interface to the component behind it, which knows whether
        // it is enabled; an item that is no component is dropped.
        auto* component = dynamic_cast<Component*>(item);
        return component == nullptr || !component->IsActiveAndEnabled();
    });
    return found;
}

std::vector<RectTransform*> ActiveChildRects(const RectTransform& rect)
{
    std::vector<RectTransform*> children;
    for (GameObject* child : rect.GetGameObject().Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (childRect != nullptr && child->ActiveInHierarchy()) {
            children.push_back(childRect);
        }
    }
    return children;
}

bool HasActive(const GameObject& object, bool groupsOnly)
{
    return groupsOnly ? !ActiveComponents<ILayoutGroup>(object).empty() : !ActiveComponents<ILayoutController>(object).empty();
}

// Children first: a parent's input is made of its children's.
template <typename Step>
void CalculateInput(RectTransform& rect, Step step)
{
    std::vector<ILayoutElement*> elements = ActiveComponents<ILayoutElement>(rect.GetGameObject());
    // An object without active layout elements or groups ends the walk, so elements deeper down
    // are not asked.
    if (elements.empty() && !HasActive(rect.GetGameObject(), true)) {
        return;
    }
    for (RectTransform* child : ActiveChildRects(rect)) {
        CalculateInput(*child, step);
    }
    for (ILayoutElement* element : elements) {
        step(*element);
    }
}

// Parents first: children are placed inside their parent's final size.
template <typename Step>
void Control(RectTransform& rect, Step step)
{
    std::vector<ILayoutController*> controllers = ActiveComponents<ILayoutController>(rect.GetGameObject());
    if (controllers.empty()) {
        return;
    }
    auto isSelf = [](ILayoutController* controller) { return dynamic_cast<ILayoutSelfController*>(controller) != nullptr; };
    // Controllers that size their own object go first, so a group beside them places children in
    // the new size. The stable partition keeps the component order within both parts.
    std::stable_partition(controllers.begin(), controllers.end(), isSelf);
    for (ILayoutController* controller : controllers) {
        step(*controller);
    }
    for (RectTransform* child : ActiveChildRects(rect)) {
        Control(*child, step);
    }
}

// Widths are set before any vertical input is asked for, since a height can depend on the width,
// as with wrapped text.
void Rebuild(RectTransform& root)
{
    CalculateInput(root, [](ILayoutElement& element) { element.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& controller) { controller.SetLayoutHorizontal(); });
    CalculateInput(root, [](ILayoutElement& element) { element.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& controller) { controller.SetLayoutVertical(); });
}

int Depth(const GameObject& object)
{
    int depth = 0;
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    RebuildState& state = State();
    if (state.Rebuilding) {
        return;
    }
    RectTransform* root = &rect;
    // With Label inside Row inside Panel, both parents being groups, a change to Label marks
    // Panel. If Row has no active group, the climb ends at once and Label stays the root.
    for (GameObject* parent = rect.GetGameObject().Parent(); parent != nullptr; parent = parent->Parent()) {
        auto* parentRect = dynamic_cast<RectTransform*>(&parent->GetTransform());
        if (parentRect == nullptr || !HasActive(*parent, true)) {
            break;
        }
        root = parentRect;
    }
    // With no group above and no controller of its own, there is nothing to rebuild.
    if (root == &rect && !HasActive(rect.GetGameObject(), false)) {
        return;
    }
    Handle<RectTransform> handle(root);
    if (std::find(state.Marked.begin(), state.Marked.end(), handle) == state.Marked.end()) {
        state.Marked.push_back(handle);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(GameObject& object)
{
    if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
        MarkLayoutForRebuild(*rect);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    RebuildState& state = State();
    // Restored rather than cleared, so a rebuild started inside another leaves the outer one still
    // dropping marks.
    bool wasRebuilding = state.Rebuilding;
    state.Rebuilding = true;
    Rebuild(rect);
    state.Rebuilding = wasRebuilding;
}

void LayoutRebuilder::RebuildMarked()
{
    RebuildState& state = State();
    std::vector<Handle<RectTransform>> marked = std::move(state.Marked);
    state.Marked.clear();
    std::erase_if(marked, [](const Handle<RectTransform>& rect) { return !rect || !rect->GetGameObject().ActiveInHierarchy(); });
    // Outer roots go first, so an inner root is rebuilt within the size the outer one gave it.
    std::stable_sort(marked.begin(), marked.end(), [](const Handle<RectTransform>& a, const Handle<RectTransform>& b) {
        return Depth(a->GetGameObject()) < Depth(b->GetGameObject());
    });
    for (const Handle<RectTransform>& rect : marked) {
        // Looked up again, as an earlier rebuild in this loop may have destroyed the object.
        if (RectTransform* alive = rect.Get()) {
            ForceRebuildLayoutImmediate(*alive);
        }
    }
}

} // namespace engine
