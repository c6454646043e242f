/*
 * Fills a caller's vector with one entry per graphic that passes the visibility tests, reusing the
 * entries of an earlier frame in place. CollectInto brings the canvases up to date, sorts them and
 * walks them in that order, passing one running count through all of them. A graphic is written
 * into the slot at that count, which advances only when the graphic is accepted, so a rejected one
 * is overwritten by the next. The vector is cut to the count at the end.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Strict comparisons: rectangles that only share an edge do not overlap. Spans 0 to 10 and 10 to
// 20 fail on 10 < 10.
bool Overlaps(Rect a, Rect b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The graphic's drawn rectangle on screen: centre, size and turn.
void PlaceOnScreen(const Canvas& canvas, const Graphic& graphic, UiDrawItem& item)
{
    const RectTransform& rect = graphic.GetRectTransform();
    Rect local = graphic.DrawnLocalRect();
    // Three transformed corners give size and turn together. Corners (10, 10), (10, 30) and (50,
    // 10) give width 40, height 20, centre (30, 20) and rotation 0.
    Vector2 bottomLeft = canvas.WorldToScreenPoint(rect.TransformPoint({local.x, local.y}));
    Vector2 topLeft = canvas.WorldToScreenPoint(rect.TransformPoint({local.x, local.YMax()}));
    Vector2 bottomRight = canvas.WorldToScreenPoint(rect.TransformPoint({local.XMax(), local.y}));
    Vector2 alongWidth = bottomRight - bottomLeft;
    Vector2 alongHeight = topLeft - bottomLeft;
    Vector2 centre = bottomLeft + (alongWidth + alongHeight) / 2;
    float width = alongWidth.Magnitude();
    float height = alongHeight.Magnitude();
    item.ScreenRect = {centre.x - width / 2, centre.y - height / 2, width, height};
    item.Rotation = std::atan2(alongWidth.y, alongWidth.x) * 180.0f / std::numbers::pi_v<float>;
}

// The entry at used, emptied to a new item's values but keeping its texts' storage.
UiDrawItem& Reused(std::vector<UiDrawItem>& items, std::size_t used)
{
    if (used == items.size()) {
        return items.emplace_back();
    }
    UiDrawItem& item = items[used];
    std::string picture = std::move(item.PicturePath);
    std::string text = std::move(item.Text);
    // The strings are moved out first because this assignment would otherwise replace their
    // buffers; clearing them afterwards drops the old text but keeps the capacity.
    item = UiDrawItem{};
    picture.clear();
    text.clear();
    item.PicturePath = std::move(picture);
    item.Text = std::move(text);
    return item;
}

} // namespace

std::vector<UiDrawItem> UiDrawList::Collect(KeepTransparent keep)
{
    std::vector<UiDrawItem> items;
    CollectInto(items, keep);
    return items;
}

void UiDrawList::CollectInto(std::vector<UiDrawItem>& items, KeepTransparent keep)
{
    Canvas::ForceUpdateCanvases();
    // Kept for its storage: the walk below never sorts the canvases again.
    static std::vector<Canvas*> canvases;
    Canvas::SortCanvasesInto(canvases);
    std::size_t used = 0;
    for (Canvas* canvas : canvases) {
        CollectFrom(*canvas, items, used, keep);
    }
    // Drops entries left by a longer earlier frame, and the slot of a last graphic that was
    // rejected.
    items.resize(used);
}

void UiDrawList::CollectFrom(Canvas& canvas, std::vector<UiDrawItem>& items, std::size_t& used, KeepTransparent keep)
{
    // One reference captured: the walker's function holds it without allocating.
    struct Collecting {
        Canvas& Walked;
        std::vector<UiDrawItem>& Items;
        std::size_t& Used;
        KeepTransparent Keep;
    } collecting{canvas, items, used, keep};
    CanvasWalker::Walk(canvas, [&collecting](Graphic& graphic, const CanvasWalker::State& state) {
        auto& [canvas, items, used, keep] = collecting;
        UiDrawItem& item = Reused(items, used);
        item.Source = &graphic;
        item.Tint = graphic.GetColor();
        item.Tint.a *= state.Group.Alpha;
        // A group faded to 0 hides its graphics even from the keep function, which can only rescue
        // those whose own colour is transparent.
        const bool kept = state.Group.Alpha > 0 && keep != nullptr && keep(graphic);
        if (item.Tint.a <= 0 && !kept) {
            return;
        }
        PlaceOnScreen(canvas, graphic, item);
        if (item.ScreenRect.width <= 0 || item.ScreenRect.height <= 0) {
            return;
        }
        if (graphic.Maskable()) {
            item.Clip = state.Clip;
        }
        Rect bounds = CanvasWalker::ScreenBounds(canvas, graphic.GetRectTransform(), graphic.DrawnLocalRect());
        // ScreenRect is stored unrotated, so a turned graphic may reach outside it; the mask test
        // needs separate bounds.
        if (item.Clip && !Overlaps(bounds, *item.Clip)) {
            return;
        }
        if (graphic.FillDrawItem(item)) {
            ++used;
        }
    });
}

} // namespace engine
