#include "engine/render/SceneRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float GreyShade = 0.55f;
// Corner radius of a stand-in tile, as a share of its shorter side.
constexpr float StandInRounding = 0.2f;
// Room the label leaves on each side of a stand-in tile, as a share of it.
constexpr float StandInLabelMargin = 0.1f;
constexpr int StandInCornerSteps = 4;

// A rectangle of the UI's screen space (y up) in the renderer's (y down).
Rect ToOutput(Rect rect, float outputHeight)
{
    return {rect.x, outputHeight - rect.YMax(), rect.width, rect.height};
}

Rect Intersect(Rect a, Rect b)
{
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.XMax(), b.XMax());
    float top = std::min(a.YMax(), b.YMax());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Color Shaded(const UiDrawItem& item)
{
    if (item.Material != UiMaterial::Grey) {
        return item.Tint;
    }
    return {item.Tint.r * GreyShade, item.Tint.g * GreyShade, item.Tint.b * GreyShade, item.Tint.a};
}

// A convex outline of the rectangle with rounded corners, turned clockwise
// about its centre by the angle.
std::vector<Vector2> StandInOutline(Rect rect, float degrees)
{
    const float radius = std::min(rect.width, rect.height) * StandInRounding;
    const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const float halfWidth = rect.width / 2 - radius;
    const float halfHeight = rect.height / 2 - radius;
    const Vector2 corners[] = {{halfWidth, halfHeight}, {-halfWidth, halfHeight}, {-halfWidth, -halfHeight},
        {halfWidth, -halfHeight}};
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    std::vector<Vector2> points;
    points.reserve(4 * (StandInCornerSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= StandInCornerSteps; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / StandInCornerSteps)
                * std::numbers::pi_v<float> / 2;
            const Vector2 point{corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)};
            points.push_back({centre.x + point.x * std::cos(turn) - point.y * std::sin(turn),
                centre.y + point.x * std::sin(turn) + point.y * std::cos(turn)});
        }
    }
    return points;
}

// Dark letters on a light tile, white ones on a dark tile.
Color StandInLabelColor(Color fill)
{
    const float lightness = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return lightness > 0.6f ? Color{0.15f, 0.12f, 0.1f, fill.a} : Color{1, 1, 1, fill.a};
}

TextAlign ColumnOf(TextAnchor anchor)
{
    switch (static_cast<int>(anchor) % 3) {
    case 0: return TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
    }
}

VerticalAlign RowOf(TextAnchor anchor)
{
    switch (static_cast<int>(anchor) / 3) {
    case 0: return VerticalAlign::Top;
    case 1: return VerticalAlign::Middle;
    default: return VerticalAlign::Bottom;
    }
}

} // namespace

SceneRenderer::SceneRenderer(Renderer& renderer) : _renderer(renderer)
{
    Text::SetMeasure([&renderer](std::string_view text, float fontSize, float wrapWidth) {
        return renderer.MeasureText(text, fontSize, wrapWidth);
    });
}

SceneRenderer::~SceneRenderer()
{
    Text::SetMeasure({});
}

void SceneRenderer::DrawFrame(Color clear)
{
    _renderer.BeginFrame(clear);
    DrawScene();
    DrawUi();
    _renderer.EndFrame();
}

void SceneRenderer::DrawScene()
{
    if (Camera::Main() == nullptr) {
        return;
    }
    _labels.clear();
    for (const Renderable& sprite : SceneManager::CollectRenderables()) {
        DrawSprite(sprite);
    }
    DrawLabels();
}

void SceneRenderer::DrawLabels()
{
    std::vector<std::pair<const Label*, Rect>> drawn;
    for (const Label& label : _labels) {
        const Vector2 measured = _renderer.MeasureText(label.Text, label.Size);
        const Rect box{label.Top.x - measured.x / 2, label.Top.y, measured.x, measured.y};
        const bool repeated = std::any_of(drawn.begin(), drawn.end(), [&](const auto& other) {
            const Rect overlap = Intersect(other.second, box);
            return other.first->Text == label.Text && overlap.width > 0 && overlap.height > 0;
        });
        if (repeated) {
            continue;
        }
        _renderer.DrawText(label.Text, label.Top, label.Size, Color::White(), TextAlign::Center);
        drawn.emplace_back(&label, box);
    }
}

void SceneRenderer::DrawUi()
{
    for (const UiDrawItem& item : UiDrawList::Collect()) {
        if (item.Type == UiDrawItem::Kind::Text) {
            DrawText(item);
        } else {
            DrawImage(item);
        }
    }
}

void SceneRenderer::DrawSprite(const Renderable& sprite)
{
    if (!sprite.Shapes.empty() || !sprite.Label.empty()) {
        DrawShape(sprite);
        return;
    }
    const Camera& camera = *Camera::Main();
    Vector2 low = camera.WorldToScreenPoint(Vector3(sprite.WorldRect.Min())).XY();
    Vector2 high = camera.WorldToScreenPoint(Vector3(sprite.WorldRect.Max())).XY();
    Rect screen{low.x, low.y, high.x - low.x, high.y - low.y};
    const Rect output = ToOutput(screen, _renderer.Size().y);
    if (sprite.Material == SpriteMaterial::WhiteBlink) {
        _renderer.DrawSpriteWhite(sprite.PicturePath, output, sprite.Tint.a, -sprite.Rotation, sprite.FlipX);
        return;
    }
    if (sprite.Image != nullptr) {
        _renderer.DrawImage(sprite.Image, output, sprite.Tint, -sprite.Rotation, sprite.FlipX);
        return;
    }
    _renderer.DrawSprite(sprite.PicturePath, output, sprite.Tint, -sprite.Rotation, sprite.FlipX);
}

void SceneRenderer::DrawShape(const Renderable& shape)
{
    const Camera& camera = *Camera::Main();
    const float height = _renderer.Size().y;
    auto toOutput = [&camera, height](Vector2 world) {
        const Vector2 screen = camera.WorldToScreenPoint(Vector3(world)).XY();
        return Vector2{screen.x, height - screen.y};
    };
    std::vector<Vector2> points;
    for (const Renderable::Polygon& polygon : shape.Shapes) {
        points.clear();
        for (const Vector2 point : polygon.Points) {
            points.push_back(toOutput(point));
        }
        _renderer.FillPolygon(points, polygon.Fill);
    }
    if (!shape.Label.empty()) {
        const Vector2 base = toOutput(shape.LabelPoint);
        const float size = toOutput({0, 0}).y - toOutput({0, shape.LabelSize}).y;
        if (size >= MinLabelPixels) {
            _labels.push_back({shape.Label, Vector2{base.x, base.y - size / 2}, size});
        }
    }
}

void SceneRenderer::DrawImage(const UiDrawItem& item)
{
    if (const std::optional<SpriteStandIn> standIn = SpriteStandIn::FromPath(item.PicturePath)) {
        DrawStandIn(item, *standIn);
        return;
    }
    float height = _renderer.Size().y;
    if (!item.PicturePath.empty()) {
        _renderer.DrawSprite(item.PicturePath, ToOutput(item.ScreenRect, height), Shaded(item), -item.Rotation);
        return;
    }
    Rect box = item.Clip ? Intersect(item.ScreenRect, *item.Clip) : item.ScreenRect;
    if (box.width > 0 && box.height > 0) {
        _renderer.DrawRect(ToOutput(box, height), Shaded(item), true);
    }
}

void SceneRenderer::DrawStandIn(const UiDrawItem& item, const SpriteStandIn& standIn)
{
    const Rect output = ToOutput(item.ScreenRect, _renderer.Size().y);
    const Color fill = standIn.Fill * Shaded(item);
    _renderer.FillPolygon(StandInOutline(output, -item.Rotation), fill);
    const std::string& label = standIn.Label;
    if (label.empty()) {
        return;
    }
    const float room = std::min(output.width, output.height) * (1 - 2 * StandInLabelMargin);
    float size = room * 0.5f;
    const Vector2 measured = _renderer.MeasureText(label, size);
    if (measured.x > room) {
        size *= room / measured.x;
    }
    if (size >= 1) {
        _renderer.DrawText(label, output, size, StandInLabelColor(fill), TextAlign::Center, VerticalAlign::Middle);
    }
}

void SceneRenderer::DrawText(const UiDrawItem& item)
{
    _renderer.DrawText(item.Text, ToOutput(item.ScreenRect, _renderer.Size().y), item.FontSize, item.Tint,
        ColumnOf(item.Alignment), RowOf(item.Alignment));
}

} // namespace engine
