#include "engine/ui/UiDescription.h"

#include "engine/scene/DescriptionReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <memory>

namespace engine {

namespace {

using Json = DescriptionReader::Json;

constexpr std::array<const char*, 9> ANCHOR_NAMES{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
    "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// A member of `count` finite numbers, else the fallback (logged when present).
template <std::size_t N>
std::array<float, N> Numbers(const DescriptionReader& reader, const Json& object, const char* key,
    std::array<float, N> fallback)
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
        const Json& item = (*found)[i];
        if (!item.is_number() || !std::isfinite(item.get<double>())) {
            reader.Warn(std::string(key) + " holds a value that is not a finite number");
            return fallback;
        }
        values[i] = item.get<float>();
    }
    return values;
}

Vector2 VectorOf(const DescriptionReader& reader, const Json& object, const char* key, Vector2 fallback)
{
    auto values = Numbers<2>(reader, object, key, {fallback.x, fallback.y});
    return {values[0], values[1]};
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
    rect.SetAnchors(VectorOf(reader, *found, "anchorMin", rect.AnchorMin()),
        VectorOf(reader, *found, "anchorMax", rect.AnchorMax()));
    rect.SetPivot(VectorOf(reader, *found, "pivot", rect.Pivot()));
    rect.SetSizeDelta(VectorOf(reader, *found, "size", rect.SizeDelta()));
    rect.SetAnchoredPosition(VectorOf(reader, *found, "position", rect.AnchoredPosition()));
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
    image.SetRaycastTarget(reader.Flag(*found, "raycast", true));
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
    text.SetFontSize(reader.Number(*found, "size", text.FontSize()));
    text.SetAlignment(AnchorOf(reader, reader.String(*found, "alignment", "MiddleCenter")));
    auto color = Numbers<4>(reader, *found, "color", {0, 0, 0, 1});
    text.SetColor(Color(color[0], color[1], color[2], color[3]));
    text.SetRaycastTarget(reader.Flag(*found, "raycast", true));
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
