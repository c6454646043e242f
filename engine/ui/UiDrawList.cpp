#include "engine/ui/UiDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

bool Overlaps(Rect a, Rect b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The graphic's drawn rectangle on screen: centre, size and turn.
void PlaceOnScreen(const Canvas& canvas, const Graphic& graphic, UiDrawItem& item)
{
    const RectTransform& rect = graphic.GetRectTransform();
    Rect local = graphic.DrawnLocalRect();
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

} // namespace

std::vector<UiDrawItem> UiDrawList::Collect(KeepTransparent keep)
{
    Canvas::ForceUpdateCanvases();
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        CollectFrom(*canvas, items, keep);
    }
    return items;
}

void UiDrawList::CollectFrom(Canvas& canvas, std::vector<UiDrawItem>& items, KeepTransparent keep)
{
    CanvasWalker::Walk(canvas, [&canvas, &items, keep](Graphic& graphic, const CanvasWalker::State& state) {
        UiDrawItem item;
        item.Source = &graphic;
        item.Tint = graphic.GetColor();
        item.Tint.a *= state.Group.Alpha;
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
        if (item.Clip && !Overlaps(bounds, *item.Clip)) {
            return;
        }
        if (graphic.FillDrawItem(item)) {
            items.push_back(std::move(item));
        }
    });
}

} // namespace engine
