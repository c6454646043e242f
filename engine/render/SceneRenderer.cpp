#include "engine/render/SceneRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr float GreyShade = 0.55f;
// Corner radius of a stand-in tile, as a share of its shorter side, and at
// most so many output pixels: a panel-sized tile rounded as much as an icon
// would cut away the corners its buttons and tabs stand in.
constexpr float StandInRounding = 0.2f;
constexpr float StandInMostRounding = 18;
// Room the label leaves on each side of a stand-in tile, as a share of it.
constexpr float StandInLabelMargin = 0.1f;
// The least room a whole name leaves, where the usual one would shrink it
// below the legible size: a name close to the tile's edges still reads
// better than its initials.
constexpr float StandInNameLeastMargin = 0.02f;
// The least output size a stand-in's whole name is drawn at: smaller, a tile
// keeps its short label and its name goes under it.
constexpr float StandInLegiblePixels = 12;
// A caption's size, as a share of its tile's height, within the legible size
// and this most; its widest reach, as a share of the tile's width.
constexpr float StandInCaptionShare = 0.3f;
constexpr float StandInCaptionMost = 14;
constexpr float StandInCaptionReach = 2.6f;
// Output pixels a caption may always reach, however small its tile: two short words.
constexpr float StandInCaptionLeastReach = 96;
constexpr float StandInCaptionGap = 1;
constexpr int StandInCornerSteps = 4;
// Output pixels beyond each edge within which a shape is still handed to the
// renderer: more than the renderer's own margin, so all it would draw is kept.
constexpr float ShapeCullMargin = 4;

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
    switch (item.Material) {
    case UiMaterial::Grey: return {item.Tint.r * GreyShade, item.Tint.g * GreyShade, item.Tint.b * GreyShade, item.Tint.a};
    case UiMaterial::WhiteBlink: return {1, 1, 1, item.Tint.a};
    default: return item.Tint;
    }
}

// A flat colour under the grey material turns to its own grey, so a locked
// button reads as locked whatever its colour (a darker green still looks
// pressable); a picture can only be darkened through its tint.
Color Greyed(Color colour)
{
    const float luminance = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    const float grey = 0.3f + 0.4f * luminance;
    return {grey, grey, grey, colour.a};
}

Color FlatFill(const UiDrawItem& item, Color fill)
{
    return item.Material == UiMaterial::Grey ? Greyed(fill * item.Tint) : fill * Shaded(item);
}

// A convex outline of the rectangle with rounded corners, turned clockwise
// about its centre by the angle.
std::array<Vector2, 4 * (StandInCornerSteps + 1)> StandInOutline(Rect rect, float degrees)
{
    const float radius = std::min(std::min(rect.width, rect.height) * StandInRounding, StandInMostRounding);
    const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const float halfWidth = rect.width / 2 - radius;
    const float halfHeight = rect.height / 2 - radius;
    const Vector2 corners[] = {{halfWidth, halfHeight}, {-halfWidth, halfHeight}, {-halfWidth, -halfHeight},
        {halfWidth, -halfHeight}};
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    // Its size is known: built in place, it costs the frame no allocation.
    std::array<Vector2, 4 * (StandInCornerSteps + 1)> points;
    std::size_t next = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= StandInCornerSteps; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / StandInCornerSteps)
                * std::numbers::pi_v<float> / 2;
            const Vector2 point{corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)};
            points[next++] = {centre.x + point.x * std::cos(turn) - point.y * std::sin(turn),
                centre.y + point.x * std::sin(turn) + point.y * std::cos(turn)};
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

bool Overlap(Rect a, Rect b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool Holds(Rect outer, Rect inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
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
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    _view = ViewOf(*camera, _renderer.Size());
    _labels.clear();
    // Kept to the end of the scene: the labels point at their texts.
    const std::vector<Renderable>& drawn = SceneManager::CollectRenderables();
    for (const Renderable& item : drawn) {
        if (!item.Shapes.empty() || !item.Label.empty()) {
            AddShape(item);
            continue;
        }
        DrawPendingFills();
        DrawSprite(item);
    }
    DrawPendingFills();
    DrawLabels();
    _labels.clear();
}

SceneRenderer::View SceneRenderer::ViewOf(const Camera& camera, Vector2 outputSize)
{
    // The camera's own arithmetic, so every point lands on the pixel it maps it to.
    const Vector2 screen{static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(std::max(Screen::Height(), 1))};
    return {camera.GetTransform().Position().XY(), screen / 2, 2 * camera.OrthographicSize() / screen.y, outputSize.y,
        outputSize.x};
}

Vector2 SceneRenderer::View::ToScreen(Vector2 world) const
{
    if (Unit == 0) {
        return Centre;
    }
    return {Centre.x + (world.x - Eye.x) / Unit, Centre.y + (world.y - Eye.y) / Unit};
}

Vector2 SceneRenderer::WorldToOutput(Vector2 world) const
{
    const Vector2 screen = _view.ToScreen(world);
    return {screen.x, _view.OutputHeight - screen.y};
}

void SceneRenderer::DrawLabels()
{
    _drawnLabels.Clear();
    for (const Label& label : _labels) {
        const Vector2 measured = _renderer.MeasureText(label.Text, label.Size);
        const Rect box{label.Top.x - measured.x / 2, label.Top.y, measured.x, measured.y};
        if (_drawnLabels.Repeats(label.Text, box)) {
            continue;
        }
        _renderer.DrawText(label.Text, label.Top, label.Size, label.Colour, TextAlign::Center);
        _drawnLabels.Add(label.Text, box);
    }
}

void SceneRenderer::DrawUi()
{
    // Pictures, tiles and texts are cut by the masks above them as plain boxes
    // are; the list leaves out what lies wholly outside its masks.
    std::optional<Rect> clip;
    UiDrawList::CollectInto(_uiItems);
    _captionCount = 0;
    for (std::size_t index = 0; index < _uiItems.size(); ++index) {
        const UiDrawItem& item = _uiItems[index];
        if (item.Clip != clip) {
            clip = item.Clip;
            _renderer.SetClip(clip ? std::optional(ToOutput(*clip, _renderer.Size().y)) : std::nullopt);
        }
        if (item.Type == UiDrawItem::Kind::Text) {
            DrawText(item);
        } else {
            DrawImage(item, index);
        }
    }
    if (clip) {
        _renderer.SetClip(std::nullopt);
    }
    DrawCaptions();
}

void SceneRenderer::DrawSprite(const Renderable& sprite)
{
    Vector2 low = _view.ToScreen(sprite.WorldRect.Min());
    Vector2 high = _view.ToScreen(sprite.WorldRect.Max());
    Rect screen{low.x, low.y, high.x - low.x, high.y - low.y};
    const Rect output = ToOutput(screen, _view.OutputHeight);
    if (sprite.Material == SpriteMaterial::WhiteBlink) {
        _renderer.DrawSpriteWhite(sprite.PicturePath, output, sprite.Tint.a, -sprite.Rotation, sprite.FlipX);
        return;
    }
    const Color tint = sprite.Material == SpriteMaterial::Grey
        ? Color{sprite.Tint.r * GreyShade, sprite.Tint.g * GreyShade, sprite.Tint.b * GreyShade, sprite.Tint.a}
        : sprite.Tint;
    if (sprite.Image != nullptr) {
        _renderer.DrawImage(sprite.Image, output, tint, -sprite.Rotation, sprite.FlipX);
        return;
    }
    _renderer.DrawSprite(sprite.PicturePath, output, tint, -sprite.Rotation, sprite.FlipX);
}

bool SceneRenderer::MayShow(const Renderable::Polygon& polygon, Vector2 origin) const
{
    if (polygon.Points.empty()) {
        return false;
    }
    Vector2 low = polygon.Points.front() + origin;
    Vector2 high = low;
    bool finite = true;
    for (const Vector2 point : polygon.Points) {
        const Vector2 world = point + origin;
        finite = finite && std::isfinite(world.x) && std::isfinite(world.y);
        low = {std::min(low.x, world.x), std::min(low.y, world.y)};
        high = {std::max(high.x, world.x), std::max(high.y, world.y)};
    }
    // What a point that is not finite does is the renderer's to tell.
    if (!finite) {
        return true;
    }
    // The mapping keeps the order of coordinates, so the mapped corners of the
    // world box bound the mapped points exactly.
    const Vector2 a = WorldToOutput(low);
    const Vector2 b = WorldToOutput(high);
    const bool beyond = std::max(a.x, b.x) < -ShapeCullMargin || std::max(a.y, b.y) < -ShapeCullMargin
        || std::min(a.x, b.x) > _view.OutputWidth + ShapeCullMargin
        || std::min(a.y, b.y) > _view.OutputHeight + ShapeCullMargin;
    return !beyond;
}

void SceneRenderer::AddShape(const Renderable& shape)
{
    for (const Renderable::Polygon& polygon : shape.Shapes) {
        if (!MayShow(polygon, shape.Origin)) {
            continue;
        }
        const std::size_t first = _fillPoints.size();
        for (const Vector2 point : polygon.Points) {
            _fillPoints.push_back(WorldToOutput(point + shape.Origin));
        }
        _fills.push_back({static_cast<int>(polygon.Points.size()), polygon.Fill});
        if (polygon.Fill.a > 0 && polygon.Fill.a < 1) {
            DimLabelsUnder(std::span<const Vector2>(_fillPoints).subspan(first), polygon.Fill);
        }
    }
    if (!shape.Label.empty()) {
        const Vector2 base = WorldToOutput(shape.LabelPoint);
        const float size = WorldToOutput({0, 0}).y - WorldToOutput({0, shape.LabelSize}).y;
        if (size >= MinLabelPixels) {
            _labels.push_back({shape.Label, Vector2{base.x, base.y - size / 2}, size});
        }
    }
}

void SceneRenderer::DimLabelsUnder(std::span<const Vector2> points, Color fill)
{
    if (points.empty()) {
        return;
    }
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
        [](Vector2 a, Vector2 b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
        [](Vector2 a, Vector2 b) { return a.y < b.y; });
    if (left->x > 0 || top->y > 0 || right->x < _view.OutputWidth || bottom->y < _view.OutputHeight) {
        return;
    }
    for (Label& label : _labels) {
        const Color was = label.Colour;
        label.Colour = {was.r + (fill.r - was.r) * fill.a, was.g + (fill.g - was.g) * fill.a,
            was.b + (fill.b - was.b) * fill.a, was.a};
    }
}

void SceneRenderer::DrawPendingFills()
{
    if (_fills.empty()) {
        return;
    }
    _renderer.FillPolygons(_fillPoints, _fills);
    _fillPoints.clear();
    _fills.clear();
}

void SceneRenderer::DrawImage(const UiDrawItem& item, std::size_t index)
{
    if (item.Image != nullptr) {
        _renderer.DrawImage(item.Image, ToOutput(item.ScreenRect, _renderer.Size().y), Shaded(item), -item.Rotation);
        return;
    }
    if (const std::optional<SpriteStandIn> standIn = SpriteStandIn::FromPath(item.PicturePath)) {
        DrawStandIn(item, index, *standIn);
        return;
    }
    float height = _renderer.Size().y;
    if (!item.PicturePath.empty() && item.Material == UiMaterial::WhiteBlink) {
        _renderer.DrawSpriteWhite(item.PicturePath, ToOutput(item.ScreenRect, height), item.Tint.a, -item.Rotation);
        return;
    }
    if (!item.PicturePath.empty()) {
        _renderer.DrawSprite(item.PicturePath, ToOutput(item.ScreenRect, height), Shaded(item), -item.Rotation);
        return;
    }
    Rect box = item.Clip ? Intersect(item.ScreenRect, *item.Clip) : item.ScreenRect;
    if (box.width > 0 && box.height > 0) {
        _renderer.DrawRect(ToOutput(box, height), FlatFill(item, Color::White()), true);
    }
}

void SceneRenderer::DrawStandIn(const UiDrawItem& item, std::size_t index, const SpriteStandIn& standIn)
{
    const Rect output = ToOutput(item.ScreenRect, _renderer.Size().y);
    // A blinking tile is its shape in white, label and all.
    const bool blink = item.Material == UiMaterial::WhiteBlink;
    const Color fill = blink ? Shaded(item) : FlatFill(item, standIn.Fill);
    _renderer.FillPolygon(StandInOutline(output, -item.Rotation), fill);
    if (standIn.Label.empty() || blink) {
        return;
    }
    const float room = std::min(output.width, output.height) * (1 - 2 * StandInLabelMargin);
    if (standIn.Label == SpriteStandIn::LockSign) {
        DrawPadlock(output, room, StandInLabelColor(fill));
        return;
    }
    if (standIn.Label == SpriteStandIn::ClockSign) {
        DrawClock(output, room, StandInLabelColor(fill));
        return;
    }
    FittedLabel fitted = FitStandInLabel(standIn.Name, output, room);
    if (!standIn.Name.empty() && fitted.Size < StandInLegiblePixels) {
        fitted = FitStandInLabel(standIn.Name, output, std::min(output.width, output.height) * (1 - 2 * StandInNameLeastMargin));
    }
    const bool named = !standIn.Name.empty() && fitted.Size >= StandInLegiblePixels;
    if (!named) {
        if (!standIn.Name.empty() && item.Rotation == 0) {
            if (_captionCount == _captions.size()) {
                _captions.emplace_back();
            }
            Caption& caption = _captions[_captionCount++];
            caption.Item = index;
            caption.Name.assign(standIn.Name);
            caption.Tile = output;
        }
        fitted = FitStandInLabel(standIn.Label, output, room);
    }
    if (fitted.Size < 1) {
        return;
    }
    _renderer.DrawText(named ? standIn.Name : standIn.Label, fitted.Box, fitted.Size, StandInLabelColor(fill),
        TextAlign::Center, VerticalAlign::Middle);
}

SceneRenderer::FittedLabel SceneRenderer::FitStandInLabel(std::string_view label, Rect output, float room)
{
    if (label.empty()) {
        return {0, output};
    }
    const float largest = room * 0.5f;
    const Vector2 line = _renderer.MeasureText(label, largest);
    const float oneLine = line.x > room ? largest * room / line.x : largest;
    // A name of several words reads larger broken into lines between its
    // words, each word whole, within the room.
    const float widestWord = WidestWord(label, largest);
    // Some slack, as the font's sizes are whole pixels.
    const float wordRoom = room * 0.9f;
    float broken = widestWord > wordRoom ? largest * wordRoom / widestWord : largest;
    const float height = _renderer.MeasureText(label, broken, room).y;
    if (height > room) {
        broken *= room / height;
    }
    // Small sizes do not scale in step with the font's large ones: a word
    // still too wide would be broken between its letters.
    while (broken > 1 && WidestWord(label, broken) > room) {
        broken -= 1;
    }
    if (broken > oneLine) {
        return {broken, Rect{output.x + (output.width - room) / 2, output.y, room, output.height}};
    }
    return {oneLine, output};
}

float SceneRenderer::WidestWord(std::string_view label, float size)
{
    float widest = 0;
    for (std::size_t start = 0; start < label.size();) {
        const std::size_t end = std::min(label.find(' ', start), label.size());
        widest = std::max(widest, _renderer.MeasureText(label.substr(start, end - start), size).x);
        start = end + 1;
    }
    return widest;
}

Rect SceneRenderer::InkOf(const UiDrawItem& item)
{
    const Rect box = ToOutput(item.ScreenRect, _renderer.Size().y);
    if (item.Type != UiDrawItem::Kind::Text) {
        return box;
    }
    const Vector2 ink = _renderer.MeasureText(item.Text, item.FontSize, box.width);
    const float shareX = ColumnOf(item.Alignment) == TextAlign::Left ? 0 : ColumnOf(item.Alignment) == TextAlign::Center ? 0.5f : 1;
    const float shareY = RowOf(item.Alignment) == VerticalAlign::Top ? 0 : RowOf(item.Alignment) == VerticalAlign::Middle ? 0.5f : 1;
    return {box.x + (box.width - ink.x) * shareX, box.y + (box.height - ink.y) * shareY, ink.x, ink.y};
}

std::optional<std::size_t> SceneRenderer::CaptionPanel(const Caption& caption)
{
    for (std::size_t panel = caption.Item; panel-- > 0;) {
        const UiDrawItem& under = _uiItems[panel];
        if (under.Type == UiDrawItem::Kind::Image && under.Tint.a > 0 && Holds(InkOf(under), caption.Tile)) {
            return panel;
        }
    }
    return std::nullopt;
}

bool SceneRenderer::CaptionFits(const Caption& caption, std::size_t panel, Rect box)
{
    const UiDrawItem& tile = _uiItems[caption.Item];
    if (box.x < 0 || box.y < 0 || box.XMax() > _renderer.Size().x || box.YMax() > _renderer.Size().y
        || (tile.Clip && !Holds(ToOutput(*tile.Clip, _renderer.Size().y), box)) || !Holds(InkOf(_uiItems[panel]), box)) {
        return false;
    }
    for (std::size_t index = panel + 1; index < _uiItems.size(); ++index) {
        const UiDrawItem& item = _uiItems[index];
        const bool shows = item.Tint.a > 0 && (item.Type == UiDrawItem::Kind::Image || !item.Text.empty());
        if (index != caption.Item && shows && Overlap(InkOf(item), box)) {
            return false;
        }
    }
    return true;
}

bool SceneRenderer::PanelWrites(std::size_t panel, std::string_view name)
{
    const Rect area = InkOf(_uiItems[panel]);
    for (std::size_t index = panel + 1; index < _uiItems.size(); ++index) {
        const UiDrawItem& item = _uiItems[index];
        if (item.Type == UiDrawItem::Kind::Text && item.Tint.a > 0 && item.Text == name && Holds(area, InkOf(item))) {
            return true;
        }
    }
    return false;
}

std::optional<SceneRenderer::PlacedCaption> SceneRenderer::PlaceCaption(const Caption& caption)
{
    const std::optional<std::size_t> panel = CaptionPanel(caption);
    // A panel that already writes the name beside its tile would read it twice.
    if (!panel || PanelWrites(*panel, caption.Name)) {
        return std::nullopt;
    }
    const float size = std::clamp(caption.Tile.height * StandInCaptionShare, StandInLegiblePixels, StandInCaptionMost);
    const Vector2 ink = _renderer.MeasureText(caption.Name, size);
    if (ink.x > std::max(caption.Tile.width * StandInCaptionReach, StandInCaptionLeastReach)) {
        return std::nullopt;
    }
    // Centred under the tile, moved along as far as its panel's edge asks.
    const Rect under = InkOf(_uiItems[*panel]);
    const float centred = caption.Tile.x + (caption.Tile.width - ink.x) / 2;
    const float x = ink.x <= under.width ? std::clamp(centred, under.x, under.XMax() - ink.x) : centred;
    const Rect box{x, caption.Tile.YMax() + StandInCaptionGap, ink.x, ink.y};
    if (!CaptionFits(caption, *panel, box)) {
        return std::nullopt;
    }
    const UiDrawItem& backdrop = _uiItems[*panel];
    const std::optional<SpriteStandIn> standIn = SpriteStandIn::FromPath(backdrop.PicturePath);
    // Dark or light against the panel's colour, but as opaque as the tile: a
    // see-through strip under a list would leave its names see-through too.
    const Color colour = StandInLabelColor(FlatFill(backdrop, standIn ? standIn->Fill : Color::White()));
    return PlacedCaption{&caption, box, size, {colour.r, colour.g, colour.b, _uiItems[caption.Item].Tint.a}};
}

void SceneRenderer::DrawCaptions()
{
    std::vector<PlacedCaption>& placed = _placedCaptions;
    placed.clear();
    for (std::size_t i = 0; i < _captionCount; ++i) {
        const Caption& caption = _captions[i];
        const std::optional<PlacedCaption> one = PlaceCaption(caption);
        const bool clear = one && std::none_of(placed.begin(), placed.end(), [&one](const PlacedCaption& other) {
            return Overlap(other.Box, one->Box);
        });
        placed.push_back(clear ? *one : PlacedCaption{&caption, {}, 0, {}});
    }
    // A name goes under all its tiles of one size or none: a list of the same
    // tiles named under some of them only would read as though the others differed.
    const auto alike = [](const Caption& a, const Caption& b) {
        return a.Name == b.Name && std::round(a.Tile.width) == std::round(b.Tile.width)
            && std::round(a.Tile.height) == std::round(b.Tile.height);
    };
    for (const PlacedCaption& one : placed) {
        const bool whole = std::all_of(placed.begin(), placed.end(), [&one, &alike](const PlacedCaption& other) {
            return !alike(*other.Of, *one.Of) || other.Size > 0;
        });
        if (whole && one.Size > 0) {
            _renderer.DrawText(one.Of->Name, Vector2{one.Box.x + one.Box.width / 2, one.Box.y}, one.Size, one.Colour,
                TextAlign::Center);
        }
    }
}

// A ring with two hands at three o'clock, each piece convex.
void SceneRenderer::DrawClock(Rect output, float room, Color color)
{
    const Vector2 centre{output.x + output.width / 2, output.y + output.height / 2};
    const float outer = room * 0.46f;
    const float inner = room * 0.34f;
    constexpr int RingSteps = 24;
    for (int step = 0; step < RingSteps; ++step) {
        const float from = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / RingSteps;
        const float to = 2 * std::numbers::pi_v<float> * static_cast<float>(step + 1) / RingSteps;
        const std::array<Vector2, 4> piece{{{centre.x + outer * std::cos(from), centre.y - outer * std::sin(from)},
            {centre.x + outer * std::cos(to), centre.y - outer * std::sin(to)},
            {centre.x + inner * std::cos(to), centre.y - inner * std::sin(to)},
            {centre.x + inner * std::cos(from), centre.y - inner * std::sin(from)}}};
        _renderer.FillPolygon(piece, color);
    }
    const float half = room * 0.045f;
    const std::array<Vector2, 4> minute{{{centre.x - half, centre.y - inner * 0.85f}, {centre.x + half, centre.y - inner * 0.85f},
        {centre.x + half, centre.y + half}, {centre.x - half, centre.y + half}}};
    _renderer.FillPolygon(minute, color);
    const std::array<Vector2, 4> hour{{{centre.x - half, centre.y - half}, {centre.x + inner * 0.65f, centre.y - half},
        {centre.x + inner * 0.65f, centre.y + half}, {centre.x - half, centre.y + half}}};
    _renderer.FillPolygon(hour, color);
}

void SceneRenderer::DrawPadlock(Rect output, float room, Color color)
{
    const Vector2 centre{output.x + output.width / 2, output.y + output.height / 2};
    // Drawn in boxes of whole pixels about a whole-pixel middle, so both sides
    // cover the same pixels at any size: a small lock whose shackle lost a
    // side between pixels read as an open one.
    const float middle = std::round(centre.x);
    const auto fill = [this, color, middle](float fromLeft, float toRight, float top, float bottom) {
        const std::array<Vector2, 4> box{{{middle + fromLeft, top}, {middle + toRight, top}, {middle + toRight, bottom},
            {middle + fromLeft, bottom}}};
        _renderer.FillPolygon(box, color);
    };
    const float halfWidth = std::max(std::round(room * 0.35f), 3.0f);
    const float bodyTop = std::round(centre.y - room * 0.05f);
    fill(-halfWidth, halfWidth, bodyTop, bodyTop + std::round(room * 0.45f));
    // The shackle: two legs rising from the body and a half ring over them.
    const float outer = std::max(std::round(room * 0.26f), 2.0f);
    const float inner = std::min(std::round(room * 0.15f), outer - 1);
    const float archY = bodyTop - std::round(room * 0.12f);
    fill(-outer, -inner, archY, bodyTop);
    fill(inner, outer, archY, bodyTop);
    for (float row = archY - outer; row < archY; ++row) {
        const float rise = archY - (row + 0.5f);
        const float outside = std::round(std::sqrt(std::max(outer * outer - rise * rise, 0.0f)));
        const float inside = rise < inner ? std::round(std::sqrt(inner * inner - rise * rise)) : 0;
        if (outside <= 0) {
            continue;
        }
        if (inside <= 0) {
            fill(-outside, outside, row, row + 1);
            continue;
        }
        fill(-outside, -inside, row, row + 1);
        fill(inside, outside, row, row + 1);
    }
}

void SceneRenderer::DrawText(const UiDrawItem& item)
{
    const Rect box = ToOutput(item.ScreenRect, _renderer.Size().y);
    if (item.OutlinePixels > 0) {
        // The glyphs drawn around in the outline's colour, then over them.
        const float w = item.OutlinePixels;
        for (const Vector2 step : {Vector2{-w, 0}, Vector2{w, 0}, Vector2{0, -w}, Vector2{0, w}, Vector2{-w, -w},
                 Vector2{w, -w}, Vector2{-w, w}, Vector2{w, w}}) {
            _renderer.DrawText(item.Text, Rect{box.x + step.x, box.y + step.y, box.width, box.height}, item.FontSize,
                item.OutlineColour, ColumnOf(item.Alignment), RowOf(item.Alignment));
        }
    }
    _renderer.DrawText(item.Text, box, item.FontSize, item.Tint, ColumnOf(item.Alignment), RowOf(item.Alignment));
}

} // namespace engine
