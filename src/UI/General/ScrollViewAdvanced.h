#pragma once
// A long scrolling list: one cheap row per data object at once, but a row's
// content view only while the row shows; views that scroll out of sight are
// parked and reused by the rows that come into sight.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine
class ScrollItemViewAdvanced;
class ScrollItemViewContent;

class ScrollViewAdvanced : public engine::Component {
public:
    // Receives the rows.
    engine::Handle<engine::RectTransform> scrollContent;
    // Copied for each content view (a ScrollItemViewContent on its root).
    std::optional<engine::Template> contentTemplate;
    // Copied for each row (a ScrollItemViewAdvanced on its root, with its container).
    std::optional<engine::Template> rowTemplate;
    // Each content view made anew, not the reused ones.
    std::function<void(ScrollItemViewContent&)> OnCreate;
    // Whatever the caller hands over with the data; content views read it.
    std::shared_ptr<void> Container;

    // A list of rows side by side from the left, scrolled horizontally, over
    // the node's child "scrollContent"; null without the node or that child.
    static ScrollViewAdvanced* AddHorizontal(engine::GameObject* node, engine::Template row, std::optional<engine::Template> content);
    // The same from the top, scrolled vertically.
    static ScrollViewAdvanced* AddVertical(engine::GameObject* node, engine::Template row, std::optional<engine::Template> content);
    // Rows of one size in `lines` lines, filled column by column from the upper
    // left and scrolled horizontally: a view taller than one row shows whole
    // columns of it rather than one strip.
    static ScrollViewAdvanced* AddHorizontalGrid(engine::GameObject* node, int lines, engine::Vector2 cell,
        engine::Template row, std::optional<engine::Template> content);
    // Rows of one size, each with a container of that size for its content view.
    static engine::Template FixedRow(std::string path, float width, float height);

    // Rows for the data in order; no data only empties the list.
    void Init(const std::vector<std::shared_ptr<void>>* data, std::shared_ptr<void> container = nullptr);
    void Clear();
    // Brings the row at `index` to the scroll area's origin on the axes it scrolls along.
    void ScrollToItem(int index);
    // A parked view moved into the row's container, else a new one; null without a template.
    ScrollItemViewContent* CreateContent(ScrollItemViewAdvanced& row);
    void OnContentBecameInvisible(ScrollItemViewContent& content);
    // The parked view that shows this very data object, or null.
    ScrollItemViewContent* GetFromCache(const std::shared_ptr<void>& data) const;

    const std::vector<engine::Handle<ScrollItemViewAdvanced>>& Items() const { return _items; }
    engine::ScrollRect* ScrollRect() const;
    std::size_t CachedCount() const { return _cache.size(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::deque<engine::Handle<ScrollItemViewContent>> _cache;
    std::vector<engine::Handle<ScrollItemViewAdvanced>> _items;
};
