#include "engine/ui/UiDescription.h"

#include "engine/scene/DescriptionReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace engine {

namespace {

using Json = DescriptionReader::Json;

constexpr std::array<const char*, 9> ANCHOR_NAMES{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
    "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Glyphs of larger sizes would not fit any screen, and would take gigabytes to draw.
constexpr float MaxFontSize = 1000;
constexpr float MaxNumber = std::numeric_limits<float>::max();
// A turn past a whole one either way is a typing slip, not a layout.
constexpr float MaxTurn = 360;

// A member of N numbers within low..high, else the fallback (logged when present).
template <std::size_t N>
std::array<float, N> Numbers(const DescriptionReader& reader, const Json& object, const char* key,
    std::array<float, N> fallback, float low = -MaxNumber, float high = MaxNumber)
{
    auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_array() || found->size() != N) {
        reader.Warn(std::string(key) + " is not a list of " + std::to_string(N) + " numbers");
        return fallback;
    }
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        std::optional<float> value = reader.Bounded((*found)[i], key, low, high);
        if (!value) {
            return fallback;
        }
        values[i] = *value;
    }
    return values;
}

Vector2 VectorOf(const DescriptionReader& reader, const Json& object, const char* key, Vector2 fallback, float low,
    float high)
{
    auto values = Numbers<2>(reader, object, key, {fallback.x, fallback.y}, low, high);
    return {values[0], values[1]};
}

// Anchors and pivots are fractions of a rectangle. Anchors spanning more than
// the parent would multiply sizes down a deep tree until they overflow.
Vector2 FractionsOf(const DescriptionReader& reader, const Json& object, const char* key, Vector2 fallback)
{
    return VectorOf(reader, object, key, fallback, 0, 1);
}

Vector2 CoordinatesOf(const DescriptionReader& reader, const Json& object, const char* key, Vector2 fallback)
{
    return VectorOf(reader, object, key, fallback, -DescriptionReader::MaxCoordinate, DescriptionReader::MaxCoordinate);
}

void ApplyRect(const DescriptionReader& reader, const Json& node, GameObject& object)
{
    RectTransform& rect = RectTransform::Ensure(object);
    // A node sits on its anchors unless it says otherwise, whatever the parent's pivot.
    rect.SetAnchoredPosition({});
    auto found = node.find("rect");
    if (found == node.end() || !found->is_object()) {
        return;
    }
    rect.SetAnchors(FractionsOf(reader, *found, "anchorMin", rect.AnchorMin()),
        FractionsOf(reader, *found, "anchorMax", rect.AnchorMax()));
    rect.SetPivot(FractionsOf(reader, *found, "pivot", rect.Pivot()));
    rect.SetSizeDelta(CoordinatesOf(reader, *found, "size", rect.SizeDelta()));
    rect.SetAnchoredPosition(CoordinatesOf(reader, *found, "position", rect.AnchoredPosition()));
    // Degrees anticlockwise about the pivot: a square turned 45 is a point or a diamond.
    rect.SetLocalRotation(reader.Number(*found, "rotation", rect.LocalRotation(), -MaxTurn, MaxTurn));
}

void ApplyImage(const DescriptionReader& reader, const Json& node, GameObject& object)
{
    auto found = node.find("image");
    if (found == node.end() || !found->is_object()) {
        return;
    }
    auto color = Numbers<4>(reader, *found, "color", {1, 1, 1, 1});
    Image& image = object.AddComponent<Image>();
    image.SetColor(Color(color[0], color[1], color[2], color[3]));
    image.SetArtColor(image.GetColor());
    image.SetRaycastTarget(reader.Flag(*found, "raycast", true));
    std::string label = reader.String(*found, "label");
    if (reader.Flag(*found, "rounded", false) || !label.empty()) {
        // No size of its own: the layout and the drawn rectangle stay those of a plain colour.
        image.SetSprite(SpriteStandIn{Color::White(), std::move(label)}.ToSprite());
    }
}

TextAnchor AnchorOf(const DescriptionReader& reader, const std::string& name)
{
    for (std::size_t i = 0; i < ANCHOR_NAMES.size(); ++i) {
        if (name == ANCHOR_NAMES[i]) {
            return static_cast<TextAnchor>(i);
        }
    }
    reader.Warn("unknown alignment " + name);
    return TextAnchor::MiddleCenter;
}

void ApplyText(const DescriptionReader& reader, const Json& node, GameObject& object)
{
    auto found = node.find("text");
    if (found == node.end() || !found->is_object()) {
        return;
    }
    Text& text = object.AddComponent<Text>();
    text.SetText(reader.String(*found, "value"));
    text.SetFontSize(reader.Number(*found, "size", text.FontSize(), 0, MaxFontSize));
    text.SetAlignment(AnchorOf(reader, reader.String(*found, "alignment", "MiddleCenter")));
    auto color = Numbers<4>(reader, *found, "color", {0, 0, 0, 1});
    text.SetColor(Color(color[0], color[1], color[2], color[3]));
    text.SetRaycastTarget(reader.Flag(*found, "raycast", true));
    // "outline": {"color": [r, g, b, a], "width": share of the font size}.
    auto outline = found->find("outline");
    if (outline != found->end() && outline->is_object()) {
        auto ring = Numbers<4>(reader, *outline, "color", {0, 0, 0, 1});
        text.SetOutlineColor(Color(ring[0], ring[1], ring[2], ring[3]));
        text.SetOutlineWidth(reader.Number(*outline, "width", 0, 0, 1));
    }
}

void Build(const DescriptionReader& reader, const Json& node, GameObject& object)
{
    ApplyRect(reader, node, object);
    if (reader.Flag(node, "canvasGroup")) {
        object.AddComponent<CanvasGroup>();
    }
    ApplyImage(reader, node, object);
    ApplyText(reader, node, object);
    if (reader.Flag(node, "button")) {
        object.AddComponent<Button>();
    }
    for (const Json& child : reader.Objects(node, "children")) {
        Build(reader, child, GameObject::Create(reader.String(child, "name", "Node"), &object));
    }
    // Switched off last, so its children are made under it as under any node.
    if (!reader.Flag(node, "active", true)) {
        object.SetActive(false);
    }
}

} // namespace

std::optional<Template::Builder> UiDescription::FromText(const std::string& source, std::string_view text)
{
    auto reader = std::make_shared<DescriptionReader>(source);
    std::optional<Json> document = reader->ParseObject(text);
    if (!document) {
        return std::nullopt;
    }
    auto root = std::make_shared<const Json>(std::move(*document));
    return Template::Builder([reader, root](GameObject& object) { Build(*reader, *root, object); });
}

} // namespace engine
