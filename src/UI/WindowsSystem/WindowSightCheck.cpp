#include "UI/WindowsSystem/WindowSightCheck.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

// Boxes smaller than this are marks and dots, not pictures.
constexpr float SIGHT_MIN_BOX = 32;
// A box longer than this many times its width is a bar or a line.
constexpr float SIGHT_MAX_BOX_ASPECT = 3;
// A box covering this share of the screen's width and height is a backdrop.
constexpr float SIGHT_BACKDROP_SHARE = 0.9f;
// Glyph boxes may touch by this many pixels without reading as over one another.
constexpr float SIGHT_TOUCH = 2;
// A text and its shadow share this much of their glyph boxes.
constexpr float SIGHT_SHADOW_SHARE = 0.7f;
// A box whose every channel is at least this light is white or a pale card:
// the ground a picture is drawn on, not a colour of its own.
constexpr float SIGHT_PALE = 0.8f;

struct SightItem {
    const engine::UiDrawItem* Item;
    std::string Path;
};

// The node's names from below the window down to it.
std::string SightPath(const engine::GameObject& node, const engine::GameObject& window)
{
    std::string path = node.Name();
    for (const engine::GameObject* up = node.Parent(); up != nullptr && up != &window; up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

bool SightIsUnder(const engine::GameObject& node, const engine::GameObject& window)
{
    for (const engine::GameObject* up = &node; up != nullptr; up = up->Parent()) {
        if (up == &window) {
            return true;
        }
    }
    return false;
}

engine::Rect SightIntersection(engine::Rect a, engine::Rect b)
{
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.XMax(), b.XMax()) - x, std::min(a.YMax(), b.YMax()) - y};
}

// A key the localisation did not know ("@key") or a marker left unfilled ("@1").
bool ShowsKey(const std::string& text)
{
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        const auto next = static_cast<unsigned char>(at + 1 < text.size() ? text[at + 1] : ' ');
        if (std::isalnum(next) != 0 || next == '_') {
            return true;
        }
    }
    return false;
}

// Where the text's glyphs are drawn: its measured block, aligned in its rectangle.
engine::Rect GlyphBox(const engine::UiDrawItem& item)
{
    const engine::Rect& box = item.ScreenRect;
    const engine::Vector2 size = engine::Text::MeasureText(item.Text, item.FontSize, box.width);
    const float x = box.x + (box.width - size.x) * engine::HorizontalFactor(item.Alignment);
    // Screen y grows upwards: an upper text hangs from the rectangle's top.
    const float y = box.YMax() - size.y - (box.height - size.y) * engine::VerticalFactor(item.Alignment);
    return {x, y, size.x, size.y};
}

std::string SightLower(const std::string& name)
{
    std::string lower;
    for (const char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// A node named as a back ("Play2048Back", "blueBG", "background") is where
// something may stand, such as an empty cell of a board, not a picture.
bool IsNamedBack(const std::string& name)
{
    const std::string lower = SightLower(name);
    for (const std::string_view end : {"back", "bg", "background"}) {
        if (lower.ends_with(end)) {
            return true;
        }
    }
    return false;
}

// A node named as a picture ("counterItemIcon", "picture", "_persImage") is
// where one belongs, whatever colour its box has.
bool IsNamedPicture(const std::string& name)
{
    const std::string lower = SightLower(name);
    for (const std::string_view part : {"icon", "picture", "image", "pers", "avatar", "portrait"}) {
        if (lower.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A plain box drawn in a colour of its own is a shape of the window's art (a
// table, a flask, a figure's body); a white or pale box is where a picture
// belongs, as is a box named as one, and a button that shows nothing tells
// nothing of what it does.
bool IsDrawnShape(const engine::UiDrawItem& item)
{
    const engine::GameObject& node = item.Source->GetGameObject();
    const engine::Color& tint = item.Tint;
    const bool pale = tint.r >= SIGHT_PALE && tint.g >= SIGHT_PALE && tint.b >= SIGHT_PALE;
    return !pale && !IsNamedPicture(node.Name()) && node.GetComponent<engine::Selectable>() == nullptr;
}

// A plain box of a picture's shape, neither a backdrop nor a bar.
bool IsPictureBox(const engine::UiDrawItem& item, engine::Vector2 screen)
{
    if (IsNamedBack(item.Source->GetGameObject().Name()) || IsDrawnShape(item)) {
        return false;
    }
    const engine::Rect& box = item.ScreenRect;
    const float longSide = std::max(box.width, box.height);
    const float shortSide = std::min(box.width, box.height);
    const bool backdrop = box.width >= screen.x * SIGHT_BACKDROP_SHARE && box.height >= screen.y * SIGHT_BACKDROP_SHARE;
    return item.Type == engine::UiDrawItem::Kind::Image && item.PicturePath.empty() && item.Image == nullptr
        && shortSide >= SIGHT_MIN_BOX && longSide <= shortSide * SIGHT_MAX_BOX_ASPECT && !backdrop;
}

// Something smaller than the box is drawn on it (an overlay drawn after its
// content counts what lies under it too), or something drawn after it covers
// a tenth of it.
bool HoldsSomething(const std::vector<SightItem>& items, std::size_t index)
{
    const engine::Rect box = items[index].Item->ScreenRect;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Rect& other = items[i].Item->ScreenRect;
        const engine::Rect over = SightIntersection(box, other);
        const float area = over.width > 0 && over.height > 0 ? over.width * over.height : 0;
        const bool inside = area > 0 && area >= other.width * other.height * 0.9f && area < box.width * box.height * 0.9f;
        const bool covers = i > index && area > box.width * box.height * 0.1f;
        if (i != index && (inside || covers)) {
            return true;
        }
    }
    return false;
}

// The same words drawn almost where they already stand are their shadow.
bool IsShadowOf(const engine::UiDrawItem& a, const engine::UiDrawItem& b, engine::Rect over)
{
    const engine::Rect boxA = GlyphBox(a);
    const engine::Rect boxB = GlyphBox(b);
    const float shared = over.width * over.height;
    return a.Text == b.Text && shared >= boxA.width * boxA.height * SIGHT_SHADOW_SHARE
        && shared >= boxB.width * boxB.height * SIGHT_SHADOW_SHARE;
}

void CheckTexts(const std::vector<SightItem>& texts, std::vector<std::string>& faults)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::UiDrawItem& item = *texts[i].Item;
        if (ShowsKey(item.Text)) {
            faults.push_back("the text " + texts[i].Path + " shows \"" + item.Text + "\"");
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const engine::Rect over = SightIntersection(GlyphBox(item), GlyphBox(*texts[j].Item));
            if (over.width > SIGHT_TOUCH && over.height > SIGHT_TOUCH && !IsShadowOf(item, *texts[j].Item, over)) {
                faults.push_back("the texts " + texts[i].Path + " \"" + item.Text + "\" and " + texts[j].Path + " \""
                    + texts[j].Item->Text + "\" are drawn over one another");
            }
        }
    }
}

} // namespace

std::vector<std::string> WindowSightCheck::FaultsOf(const AbstractWindow& window)
{
    const engine::GameObject& root = window.GetGameObject();
    const std::vector<engine::UiDrawItem> drawn = engine::UiDrawList::Collect();
    std::vector<SightItem> items;
    std::vector<SightItem> texts;
    for (const engine::UiDrawItem& item : drawn) {
        if (item.Source == nullptr || !SightIsUnder(item.Source->GetGameObject(), root)) {
            continue;
        }
        SightItem sight{&item, SightPath(item.Source->GetGameObject(), root)};
        if (item.Type == engine::UiDrawItem::Kind::Text) {
            texts.push_back(sight);
        }
        items.push_back(std::move(sight));
    }
    std::vector<std::string> faults;
    if (items.empty()) {
        faults.push_back("it draws nothing");
    }
    CheckTexts(texts, faults);
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (IsPictureBox(*items[i].Item, screen) && !HoldsSomething(items, i)) {
            faults.push_back("the box " + items[i].Path + " shows nothing");
        }
    }
    return faults;
}
