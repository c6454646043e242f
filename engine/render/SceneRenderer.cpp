#include "engine/render/SceneRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float GreyShade = 0.55f;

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

void SceneRenderer::DrawText(const UiDrawItem& item)
{
    _renderer.DrawText(item.Text, ToOutput(item.ScreenRect, _renderer.Size().y), item.FontSize, item.Tint,
        ColumnOf(item.Alignment), RowOf(item.Alignment));
}

} // namespace engine
