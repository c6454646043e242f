/*
 * Builds scrolling lists in code and runs them with few content views. Init makes one light row
 * for each data object; a row that becomes visible asks CreateContent for a view, and a row that
 * leaves hands it back through OnContentBecameInvisible. Views handed back wait in _cache, without
 * a parent and inactive, until another row takes them. Clear destroys both rows and waiting views,
 * and runs before every refill and when the list is destroyed.
 */
#include "UI/General/ScrollViewAdvanced.h"

#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <utility>

namespace {

// The list's rows go into the node's child "scrollContent", which grows along
// the axis the list scrolls; `layout` places them there.
template <class Layout>
ScrollViewAdvanced* AddScrolledList(engine::GameObject* node, engine::Template row, std::optional<engine::Template> content,
    bool horizontal, const std::function<void(Layout&)>& layout)
{
    // Without a node or its "scrollContent" child nothing is added and the caller gets null.
    engine::GameObject* rows = node != nullptr ? node->Find("scrollContent") : nullptr;
    if (rows == nullptr) {
        return nullptr;
    }
    // Rows scrolled past the view's edge are cut there, not drawn over the window around it.
    if (node->GetComponent<engine::RectMask2D>() == nullptr) {
        node->AddComponent<engine::RectMask2D>();
    }
    auto& list = node->AddComponent<ScrollViewAdvanced>();
    list.scrollContent = &engine::RectTransform::Ensure(*rows);
    layout(rows->AddComponent<Layout>());
    auto& fitter = rows->AddComponent<engine::ContentSizeFitter>();
    auto& rect = node->AddComponent<engine::ScrollRect>();
    rect.SetContent(list.scrollContent.Get());
    // The fitter makes the rows object as long as its rows along the scroll axis, which gives the
    // scroll rectangle something to move; scrolling along the other axis is switched off.
    if (horizontal) {
        fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        rect.SetVertical(false);
    } else {
        fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        rect.SetHorizontal(false);
    }
    list.rowTemplate = std::move(row);
    list.contentTemplate = std::move(content);
    return &list;
}

template <class Layout>
ScrollViewAdvanced* AddScrolledLine(engine::GameObject* node, engine::Template row, std::optional<engine::Template> content,
    engine::TextAnchor alignment, bool horizontal)
{
    return AddScrolledList<Layout>(node, std::move(row), std::move(content), horizontal, [alignment](Layout& layout) {
        layout.SetChildAlignment(alignment);
        // With expansion off, rows keep their own size instead of sharing out the spare room of a
        // short list.
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
    });
}

} // namespace

ScrollViewAdvanced* ScrollViewAdvanced::AddHorizontal(
    engine::GameObject* node, engine::Template row, std::optional<engine::Template> content)
{
    return AddScrolledLine<engine::HorizontalLayoutGroup>(
        node, std::move(row), std::move(content), engine::TextAnchor::MiddleLeft, true);
}

ScrollViewAdvanced* ScrollViewAdvanced::AddVertical(
    engine::GameObject* node, engine::Template row, std::optional<engine::Template> content)
{
    return AddScrolledLine<engine::VerticalLayoutGroup>(
        node, std::move(row), std::move(content), engine::TextAnchor::UpperCenter, false);
}

ScrollViewAdvanced* ScrollViewAdvanced::AddHorizontalGrid(engine::GameObject* node, int lines, engine::Vector2 cell,
    engine::Template row, std::optional<engine::Template> content)
{
    return AddScrolledList<engine::GridLayoutGroup>(
        node, std::move(row), std::move(content), true, [lines, cell](engine::GridLayoutGroup& grid) {
            grid.SetChildAlignment(engine::TextAnchor::MiddleLeft);
            grid.SetCellSize(cell);
            // The cells fill a column before starting the next: with two lines, items 0 and 1
            // share the first column and items 2 and 3 the second.
            grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
            grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
            grid.SetConstraintCount(lines);
        });
}

engine::Template ScrollViewAdvanced::FixedRow(std::string path, float width, float height)
{
    // The size is captured by value, because the builder runs later, when a row is instantiated.
    return engine::Template(std::move(path), [width, height](engine::GameObject& root) {
        const engine::Vector2 size{width, height};
        engine::RectTransform::Ensure(root).SetSizeDelta(size);
        // The layout group sizes and places rows by their preferred size, so it is given here as
        // well as on the rectangle.
        auto& layout = root.AddComponent<engine::LayoutElement>();
        layout.SetPreferredWidth(width);
        layout.SetPreferredHeight(height);
        auto& row = root.AddComponent<ScrollItemViewAdvanced>();
        engine::GameObject& place = engine::GameObject::Create("container", &root);
        engine::RectTransform& container = engine::RectTransform::Ensure(place);
        container.SetSizeDelta(size);
        row.container = &container;
    });
}

void ScrollViewAdvanced::Init(const std::vector<std::shared_ptr<void>>* data, std::shared_ptr<void> container)
{
    Container = std::move(container);
    // Runs before the test below, so null data leaves an empty list rather than the old rows.
    Clear();
    if (data == nullptr || !scrollContent || !rowTemplate) {
        return;
    }
    for (std::size_t i = 0; i < data->size(); ++i) {
        engine::GameObject& row = rowTemplate->Instantiate(&scrollContent->GetGameObject());
        // A row without the component still adds an empty handle, which keeps the indices of
        // _items and the data in step.
        _items.emplace_back(row.GetComponent<ScrollItemViewAdvanced>());
    }
    // Rows are placed before any of them is initialised, because Init ends with a visibility
    // check. Checked one by one while being created, rows would be tested at places they do not
    // keep, and could ask for views they don't need.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollContent);
    for (std::size_t i = 0; i < data->size(); ++i) {
        if (_items[i]) {
            _items[i]->Init(this, (*data)[i]);
        }
    }
}

void ScrollViewAdvanced::Clear()
{
    // Waiting views have no parent, so destroying the rows would not take them along.
    for (const auto& content : _cache) {
        if (content) {
            engine::Object::Destroy(&content->GetGameObject());
        }
    }
    for (const auto& row : _items) {
        if (row) {
            engine::Object::Destroy(&row->GetGameObject());
        }
    }
    _cache.clear();
    _items.clear();
}

// Moves the content so that the child at the index comes to its origin; an index outside the
// children is ignored. Both points are measured in the scroll area's space and move together, so
// the result does not depend on the current scroll: an item 400 to the right of the content's
// position gives an x of -400.
void ScrollViewAdvanced::ScrollToItem(int index)
{
    engine::ScrollRect* scroll = ScrollRect();
    if (!scrollContent || scroll == nullptr || index < 0
        || static_cast<std::size_t>(index) >= scrollContent->GetGameObject().ChildCount()) {
        return;
    }
    const engine::Transform& area = scroll->GetTransform();
    const engine::GameObject& child = scrollContent->GetGameObject().GetChild(static_cast<std::size_t>(index));
    const engine::Vector3 content = area.InverseTransformPoint(scrollContent->Position());
    const engine::Vector3 item = area.InverseTransformPoint(child.GetTransform().Position());
    // Starts from the present position, so an axis that does not scroll keeps its value.
    engine::Vector2 anchored = scrollContent->AnchoredPosition();
    if (scroll->Horizontal()) {
        anchored.x = content.x - item.x;
    }
    if (scroll->Vertical()) {
        anchored.y = content.y - item.y;
    }
    scrollContent->SetAnchoredPosition(anchored);
}

ScrollItemViewContent* ScrollViewAdvanced::CreateContent(ScrollItemViewAdvanced& row)
{
    engine::GameObject* place = row.container ? &row.container->GetGameObject() : &row.GetGameObject();
    // A waiting view may have been destroyed meanwhile; such empty handles are dropped until a
    // live one is in front.
    while (!_cache.empty() && !_cache.front()) {
        _cache.pop_front();
    }
    if (_cache.empty()) {
        if (!contentTemplate) {
            return nullptr;
        }
        auto* content = contentTemplate->Instantiate(place).GetComponent<ScrollItemViewContent>();
        // OnCreate runs once for a new view and not when it is reused, so it suits lasting set-up;
        // what depends on the data belongs in SetData, which the row calls each time it takes a
        // view.
        if (content != nullptr && OnCreate) {
            OnCreate(*content);
        }
        return content;
    }
    ScrollItemViewContent* content = _cache.front().Get();
    _cache.pop_front();
    engine::GameObject& object = content->GetGameObject();
    object.SetActive(true);
    // The view comes from another row, so its local position and scale are reset to fit the new
    // place.
    object.SetParent(place, false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    object.GetTransform().SetLocalScale({1, 1, 1});
    return content;
}

void ScrollViewAdvanced::OnContentBecameInvisible(ScrollItemViewContent& content)
{
    engine::GameObject& object = content.GetGameObject();
    // Taken out of the row, so that the view outlives it and can move to another one.
    object.SetParent(nullptr);
    object.SetActive(false);
    // Added at the back while CreateContent takes from the front, so the view that has waited
    // longest is used first.
    _cache.emplace_back(&content);
}

ScrollItemViewContent* ScrollViewAdvanced::GetFromCache(const std::shared_ptr<void>& data) const
{
    for (const auto& content : _cache) {
        // Compares the object's identity, not its contents. The view stays in the cache, and views
        // now held by rows are not searched.
        if (content && content->Data == data) {
            return content.Get();
        }
    }
    return nullptr;
}

engine::ScrollRect* ScrollViewAdvanced::ScrollRect() const { return GetComponent<engine::ScrollRect>(); }

// Has the rows test their visibility again whenever the list is switched on, skipping rows that
// are gone.
void ScrollViewAdvanced::OnEnable()
{
    for (const auto& row : _items) {
        if (row) {
            row->Check();
        }
    }
}

// The waiting views lie outside the list's own objects and would otherwise remain after it.
void ScrollViewAdvanced::OnDestroy() { Clear(); }
