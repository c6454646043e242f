#include "UI/WindowsSystem/WindowSightCheck.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Game.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "Localization/GameLocalization.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsScaler.h"
#include "Tutors/TutorHand.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <optional>
#include <string_view>
#include <system_error>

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
// A box whose colour differs from the panel under it by less than this in
// every channel cannot be told from the panel.
constexpr float SIGHT_NEAR_TINT = 0.03f;
// A box over this share of its panel is the panel's face.
constexpr float SIGHT_WHOLE_PANEL = 0.9f;
// A box at least this opaque shows its own colour.
constexpr float SIGHT_OPAQUE = 0.5f;
// Below this contrast of luminances a text cannot be told from its ground.
constexpr float SIGHT_MIN_CONTRAST = 3;
// A box at least this opaque lets nothing drawn before it show through.
constexpr float SIGHT_SOLID = 0.95f;
// A picture's label this many words long is a sentence, not a name.
constexpr std::size_t SIGHT_SENTENCE_WORDS = 5;

struct SightItem {
    const engine::UiDrawItem* Item;
    std::string Path;
    // Not a picture whose art is not there: nothing of it is drawn.
    bool Drawn = true;
    // In the colour of the panel it lies on: drawn, but not to be told apart.
    bool Blends = false;
    // Why a box that is not seen shows nothing.
    std::string Why;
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

// A format's place for an argument left in the text: "{0}", "%s", "%d".
bool ShowsFormatMarker(const std::string& text)
{
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
            ++end;
        }
        if (end > at + 1 && end < text.size() && text[end] == '}') {
            return true;
        }
    }
    return text.find("%s") != std::string::npos || text.find("%d") != std::string::npos;
}

// Lower-case words joined by "_" ("pvp_2_tutor_text_1"): how the texts' keys
// are written, never words a player reads.
bool LooksLikeKey(const std::string& text)
{
    if (text.empty() || std::islower(static_cast<unsigned char>(text.front())) == 0 || text.back() == '_'
        || text.find('_') == std::string::npos || text.find("__") != std::string::npos) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return std::islower(byte) != 0 || std::isdigit(byte) != 0 || c == '_';
    });
}

// Whether some key's text is these very words ("profit" may be both a key
// and the text of another).
bool IsSomeKeysText(const std::string& text)
{
    if (Game::Localization == nullptr) {
        return false;
    }
    const GameLocalization::Texts& pairs = Game::Localization->LocalizePairs();
    return std::any_of(pairs.begin(), pairs.end(), [&text](const auto& pair) { return pair.second == text; });
}

// A key shown as it is, without the "@" of a missing one: its own text is
// another, and no key has these words for its text.
bool ShowsRawKey(const std::string& text)
{
    if (LooksLikeKey(text)) {
        return true;
    }
    return Utils::HasLocalize(text) && Utils::Localize(text) != text && !IsSomeKeysText(text);
}

bool ShowsUnreadable(const std::string& text)
{
    return ShowsKey(text) || ShowsFormatMarker(text) || ShowsRawKey(text);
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

bool IsBackdrop(engine::Rect box, engine::Vector2 screen)
{
    return box.width >= screen.x * SIGHT_BACKDROP_SHARE && box.height >= screen.y * SIGHT_BACKDROP_SHARE;
}

// A box of a picture's shape, neither a backdrop nor a bar, that is plain or
// lost its art; a plain one in a colour a player sees is a shape instead.
bool IsPictureBox(const SightItem& sight, engine::Vector2 screen)
{
    const engine::UiDrawItem& item = *sight.Item;
    const bool plain = item.PicturePath.empty() && item.Image == nullptr;
    if (item.Type != engine::UiDrawItem::Kind::Image || IsNamedBack(item.Source->GetGameObject().Name())
        || (sight.Drawn && !sight.Blends && (!plain || IsDrawnShape(item)))) {
        return false;
    }
    const engine::Rect& box = item.ScreenRect;
    const float longSide = std::max(box.width, box.height);
    const float shortSide = std::min(box.width, box.height);
    return shortSide >= SIGHT_MIN_BOX && longSide <= shortSide * SIGHT_MAX_BOX_ASPECT && !IsBackdrop(box, screen);
}

// Where the windows' 1920 x 1080 layout lies when fitted whole into the screen.
engine::Rect FittedLayoutFrame(engine::Vector2 screen)
{
    const float width = WindowsScaler::WINDOW_DEF_WIDTH;
    const float height = WindowsScaler::WINDOW_DEF_HEIGHT;
    const float scale = std::min(screen.x / width, screen.y / height);
    return {(screen.x - width * scale) / 2, (screen.y - height * scale) / 2, width * scale, height * scale};
}

bool SpansScreenAcross(engine::Rect box, engine::Vector2 screen)
{
    return box.x <= SIGHT_TOUCH && box.XMax() >= screen.x - SIGHT_TOUCH;
}

bool SpansScreenUpright(engine::Rect box, engine::Vector2 screen)
{
    return box.y <= SIGHT_TOUCH && box.YMax() >= screen.y - SIGHT_TOUCH;
}

// A box drawn across the whole screen one way whose edge the other way stops
// at the fitted layout's edge, short of the screen's: a backdrop or a
// full-screen window that leaves the map showing beyond it.
bool StopsShortOfScreen(const SightItem& sight, engine::Vector2 screen)
{
    const engine::UiDrawItem& item = *sight.Item;
    if (item.Type != engine::UiDrawItem::Kind::Image || !sight.Drawn || item.Tint.a <= 0) {
        return false;
    }
    const engine::Rect& box = item.ScreenRect;
    const engine::Rect frame = FittedLayoutFrame(screen);
    const auto near = [](float a, float b) { return std::abs(a - b) <= SIGHT_TOUCH; };
    const bool across = SpansScreenAcross(box, screen);
    const bool upright = SpansScreenUpright(box, screen);
    const bool stopsY = frame.y > SIGHT_TOUCH && (near(box.y, frame.y) || near(box.YMax(), frame.YMax()));
    const bool stopsX = frame.x > SIGHT_TOUCH && (near(box.x, frame.x) || near(box.XMax(), frame.XMax()));
    return (across && stopsY) || (upright && stopsX);
}

// The window's backdrop ("UIBlock", kept beside its scaled content) spanning
// the screen neither way, or left with no size at all: the map beside the
// window shows undimmed. One spanning a way is judged as any box above.
void CheckBackdrop(const engine::GameObject& window, const std::vector<SightItem>& items, engine::Vector2 screen,
    std::vector<std::string>& faults)
{
    const std::vector<engine::GameObject*> children = window.Children();
    const auto named = std::find_if(children.begin(), children.end(), [](const engine::GameObject* child) {
        return child->Name() == "UIBlock";
    });
    const engine::GameObject* backdrop = named != children.end() ? *named : nullptr;
    const engine::Image* image = backdrop != nullptr ? backdrop->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr || !backdrop->ActiveInHierarchy() || image->GetColor().a <= 0) {
        return;
    }
    const auto drawn = std::find_if(items.begin(), items.end(), [backdrop](const SightItem& sight) {
        return &sight.Item->Source->GetGameObject() == backdrop;
    });
    if (drawn != items.end()
        && (SpansScreenAcross(drawn->Item->ScreenRect, screen) || SpansScreenUpright(drawn->Item->ScreenRect, screen))) {
        return;
    }
    faults.push_back("the backdrop " + SightPath(*backdrop, window) + " covers less than the screen, where the map shows undimmed");
}

// Whether the picture file behind the image is there; a plain colour, a
// stand-in and a CPU-written image need none.
bool HasArt(const engine::UiDrawItem& item)
{
    if (item.Image != nullptr || item.PicturePath.empty() || engine::SpriteStandIn::FromPath(item.PicturePath)) {
        return true;
    }
    std::error_code error;
    return std::filesystem::exists(AssetsLoader::ReadOnlyDataFolder / item.PicturePath, error);
}

// The colour a plain box or an unlabelled stand-in fills with; none for a
// picture or a labelled tile, whose look is not one colour.
std::optional<engine::Color> FillOf(const engine::UiDrawItem& item)
{
    if (item.Type != engine::UiDrawItem::Kind::Image || item.Image != nullptr) {
        return std::nullopt;
    }
    if (item.PicturePath.empty()) {
        return item.Tint;
    }
    const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(item.PicturePath);
    return standIn && standIn->Label.empty() ? std::optional(standIn->Fill * item.Tint) : std::nullopt;
}

bool Contains(engine::Rect outer, engine::Rect inner)
{
    return inner.x >= outer.x - SIGHT_TOUCH && inner.y >= outer.y - SIGHT_TOUCH
        && inner.XMax() <= outer.XMax() + SIGHT_TOUCH && inner.YMax() <= outer.YMax() + SIGHT_TOUCH;
}

// A plain box lying on a plain panel of nearly its own colour: the nearest
// box drawn before it that holds it whole is the panel.
bool BlendsIntoPanel(const std::vector<SightItem>& items, std::size_t index)
{
    // A faint box is a mark hidden while off, such as an unticked box's tick.
    const std::optional<engine::Color> fill = FillOf(*items[index].Item);
    if (!fill || fill->a < SIGHT_OPAQUE) {
        return false;
    }
    for (std::size_t i = index; i-- > 0;) {
        const engine::UiDrawItem& under = *items[i].Item;
        if (!items[i].Drawn || items[i].Blends || under.Type != engine::UiDrawItem::Kind::Image
            || !Contains(under.ScreenRect, items[index].Item->ScreenRect)) {
            continue;
        }
        const std::optional<engine::Color> panel = FillOf(under);
        const engine::Rect& box = items[index].Item->ScreenRect;
        // A face over the whole panel is the panel's own look, not a box on it.
        if (!panel || box.width * box.height >= under.ScreenRect.width * under.ScreenRect.height * SIGHT_WHOLE_PANEL) {
            return false;
        }
        const float contrast = std::max({std::abs(fill->r - panel->r), std::abs(fill->g - panel->g),
                                   std::abs(fill->b - panel->b)});
        return contrast < SIGHT_NEAR_TINT;
    }
    return false;
}

// Marks what a player does not see, in drawing order, so that a box on an
// unseen box finds its panel further down.
void MarkUnseen(std::vector<SightItem>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        SightItem& sight = items[i];
        if (sight.Item->Type != engine::UiDrawItem::Kind::Image) {
            continue;
        }
        if (sight.Item->Tint.a <= 0) {
            sight.Drawn = false;
            sight.Why = " (its art did not load and it shows no stand-in)";
        } else if (!HasArt(*sight.Item)) {
            sight.Drawn = false;
            sight.Why = " (its picture " + sight.Item->PicturePath + " is not there)";
        } else if (BlendsIntoPanel(items, i)) {
            sight.Blends = true;
            sight.Why = " (it has the colour of the panel it lies on)";
        }
    }
}

// Where an item shows something: a text only where its glyphs are, not the
// whole of its rectangle (a button's wide label does not fill its icon).
engine::Rect SeenBox(const engine::UiDrawItem& item)
{
    return item.Type == engine::UiDrawItem::Kind::Text ? GlyphBox(item) : item.ScreenRect;
}

// What of the item a player sees: a text's glyphs, cut by the masks above it.
engine::Rect ShownBox(const engine::UiDrawItem& item)
{
    const engine::Rect seen = SeenBox(item);
    return item.Clip ? SightIntersection(seen, *item.Clip) : seen;
}

// Something drawn, smaller than the box, is on it (an overlay
// drawn after its content counts what lies under it too), or something drawn
// after it covers a tenth of it.
bool HoldsSomething(const std::vector<SightItem>& items, std::size_t index)
{
    const engine::Rect box = items[index].Item->ScreenRect;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].Drawn) {
            continue;
        }
        const engine::Rect other = SeenBox(*items[i].Item);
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

// A stand-in's label shows a name ("forest_tutor") or an unfilled marker where
// it should show words; a short word that is also a key ("girl") reads.
bool LabelUnreadable(const std::string& label)
{
    return ShowsKey(label) || ShowsFormatMarker(label) || LooksLikeKey(label);
}

void CheckStandInLabels(const std::vector<SightItem>& items, std::vector<std::string>& faults)
{
    for (const SightItem& sight : items) {
        const std::optional<engine::SpriteStandIn> standIn = sight.Item->Type == engine::UiDrawItem::Kind::Image
            ? engine::SpriteStandIn::FromPath(sight.Item->PicturePath)
            : std::nullopt;
        if (standIn && LabelUnreadable(standIn->Label)) {
            faults.push_back("the picture " + sight.Path + " is labelled \"" + standIn->Label + "\"");
        }
    }
}

void CheckTexts(const std::vector<SightItem>& texts, std::vector<std::string>& faults)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::UiDrawItem& item = *texts[i].Item;
        if (ShowsUnreadable(item.Text)) {
            faults.push_back("the text " + texts[i].Path + " shows \"" + item.Text + "\"");
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // What a list's mask cuts away lies over nothing.
            const engine::Rect over = SightIntersection(ShownBox(item), ShownBox(*texts[j].Item));
            if (over.width > SIGHT_TOUCH && over.height > SIGHT_TOUCH && !IsShadowOf(item, *texts[j].Item, over)) {
                faults.push_back("the texts " + texts[i].Path + " \"" + item.Text + "\" and " + texts[j].Path + " \""
                    + texts[j].Item->Text + "\" are drawn over one another");
            }
        }
    }
}

// The words a text shows, its inline tags ("<sprite name=coin>") left out.
std::vector<std::string> ShownWords(const std::string& text)
{
    std::vector<std::string> words(1);
    bool inTag = false;
    for (const char c : text) {
        inTag = (inTag || c == '<') && c != '>';
        if (inTag || c == '>' || std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (!words.back().empty()) {
                words.emplace_back();
            }
        } else {
            words.back() += c;
        }
    }
    return words;
}

// The words, none empty, lower-cased: how a picture's label and a text are
// compared.
std::vector<std::string> ComparedWords(const std::string& text)
{
    std::vector<std::string> words = ShownWords(text);
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    for (std::string& word : words) {
        word = SightLower(word);
    }
    return words;
}

// A stand-in labelled with the very sentence a text of the window shows tells
// a player nothing the text does not; a few words ("Forest" under a "Forest"
// tab, a short title) name the picture.
void CheckRepeatedTexts(const std::vector<SightItem>& items, const std::vector<SightItem>& texts, std::vector<std::string>& faults)
{
    for (const SightItem& sight : items) {
        const std::optional<engine::SpriteStandIn> standIn = sight.Item->Type == engine::UiDrawItem::Kind::Image
            ? engine::SpriteStandIn::FromPath(sight.Item->PicturePath)
            : std::nullopt;
        if (!standIn) {
            continue;
        }
        const std::vector<std::string> label = ComparedWords(standIn->Label);
        if (label.size() < SIGHT_SENTENCE_WORDS) {
            continue;
        }
        const auto same = std::find_if(texts.begin(), texts.end(),
            [&label](const SightItem& text) { return ComparedWords(text.Item->Text) == label; });
        if (same != texts.end()) {
            faults.push_back("the picture " + sight.Path + " repeats the text " + same->Path + " \"" + standIn->Label + "\"");
        }
    }
}

// A word wider than its text's box, which the renderer wraps to the box's
// whole pixels, is broken between its letters.
std::optional<std::string> CutWord(const engine::UiDrawItem& item)
{
    const float room = std::max(1.0f, std::floor(item.ScreenRect.width));
    for (const std::string& word : ShownWords(item.Text)) {
        if (!word.empty() && engine::Text::MeasureText(word, item.FontSize, 0).x > room) {
            return word;
        }
    }
    return std::nullopt;
}

bool Holds(engine::Rect box, engine::Vector2 point)
{
    return point.x >= box.x && point.x <= box.XMax() && point.y >= box.y && point.y <= box.YMax();
}

float Luminance(engine::Color color)
{
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

engine::Color Over(engine::Color top, engine::Color under)
{
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

// The colour a player sees at a point under the item at `index`: the boxes
// drawn there before it, blended down to the first opaque one; none where a
// picture's art or the map shows through.
std::optional<engine::Color> GroundAt(const std::vector<SightItem>& items, std::size_t index, engine::Vector2 point)
{
    std::vector<engine::Color> layers;
    for (std::size_t i = index; i-- > 0 && (layers.empty() || layers.back().a < 1);) {
        const engine::UiDrawItem& under = *items[i].Item;
        if (!items[i].Drawn || under.Type != engine::UiDrawItem::Kind::Image || !Holds(under.ScreenRect, point)
            || (under.Clip && !Holds(*under.Clip, point))) {
            continue;
        }
        const std::optional<engine::Color> fill = FillOf(under);
        if (!fill) {
            return std::nullopt;
        }
        layers.push_back(*fill);
    }
    if (layers.empty() || layers.back().a < 1) {
        return std::nullopt;
    }
    engine::Color ground = layers.back();
    for (auto layer = std::next(layers.rbegin()); layer != layers.rend(); ++layer) {
        ground = Over(*layer, ground);
    }
    return ground;
}

bool IsShadowPair(const engine::UiDrawItem& shadow, const engine::UiDrawItem& text)
{
    const engine::Rect over = SightIntersection(GlyphBox(shadow), GlyphBox(text));
    return shadow.Type == engine::UiDrawItem::Kind::Text && over.width > 0 && over.height > 0
        && IsShadowOf(shadow, text, over);
}

// How far a text's glyphs stand out from their ground: by their own colour,
// or by their shadow's edge where that stands out more.
float TextContrast(const std::vector<SightItem>& items, std::size_t index, engine::Color ground)
{
    const engine::UiDrawItem& item = *items[index].Item;
    float contrast = WindowSightCheck::ContrastOf(Over(item.Tint, ground), ground);
    for (std::size_t i = 0; i < index; ++i) {
        if (IsShadowPair(*items[i].Item, item)) {
            contrast = std::max(contrast, WindowSightCheck::ContrastOf(Over(items[i].Item->Tint, ground), ground));
        }
    }
    return contrast;
}

// A shadow is read with the text drawn over it, not on its own.
bool IsAShadow(const std::vector<SightItem>& items, std::size_t index)
{
    return std::any_of(items.begin() + static_cast<std::ptrdiff_t>(index) + 1, items.end(),
        [&items, index](const SightItem& above) { return IsShadowPair(*items[index].Item, *above.Item); });
}

void CheckContrast(const std::vector<SightItem>& items, std::size_t index, std::vector<std::string>& faults)
{
    const engine::UiDrawItem& item = *items[index].Item;
    const engine::Rect glyphs = GlyphBox(item);
    const std::optional<engine::Color> ground
        = GroundAt(items, index, {glyphs.x + glyphs.width / 2, glyphs.y + glyphs.height / 2});
    if (!ground) {
        return;
    }
    const float contrast = TextContrast(items, index, *ground);
    if (contrast < SIGHT_MIN_CONTRAST) {
        char found[96];
        std::snprintf(found, sizeof found, "stands out from the colour (%.2f, %.2f, %.2f) it lies on by %.1f:1 only",
            ground->r, ground->g, ground->b, contrast);
        faults.push_back("the text " + items[index].Path + " \"" + item.Text + "\" " + found);
    }
}

// The plain opaque box a node draws, if any.
const SightItem* PlainBoxOf(const std::vector<SightItem>& items, const engine::GameObject& node)
{
    const auto drawn = std::find_if(items.begin(), items.end(), [&node](const SightItem& sight) {
        return &sight.Item->Source->GetGameObject() == &node && sight.Item->Type == engine::UiDrawItem::Kind::Image;
    });
    if (drawn == items.end()) {
        return nullptr;
    }
    const std::optional<engine::Color> fill = FillOf(*drawn->Item);
    return drawn->Drawn && fill && fill->a >= SIGHT_OPAQUE ? &*drawn : nullptr;
}

// The nearest node from `from` up that draws an image is the panel there
// when its image is a plain box; a picture or nothing within the window is no panel.
const SightItem* PanelFrom(
    const std::vector<SightItem>& items, const engine::GameObject* from, const engine::GameObject& window)
{
    for (const engine::GameObject* up = from; up != nullptr && up != &window; up = up->Parent()) {
        const bool drawsImage = std::any_of(items.begin(), items.end(), [up](const SightItem& sight) {
            return &sight.Item->Source->GetGameObject() == up && sight.Item->Type == engine::UiDrawItem::Kind::Image;
        });
        if (drawsImage) {
            return PlainBoxOf(items, *up);
        }
    }
    return nullptr;
}

// The topmost box drawn under the point before the item at `index`.
const SightItem* TopBoxUnder(const std::vector<SightItem>& items, std::size_t index, engine::Vector2 point)
{
    for (std::size_t i = index; i-- > 0;) {
        const engine::UiDrawItem& under = *items[i].Item;
        if (items[i].Drawn && under.Type == engine::UiDrawItem::Kind::Image && under.Tint.a >= SIGHT_OPAQUE
            && Holds(under.ScreenRect, point) && (!under.Clip || Holds(*under.Clip, point))) {
            return &items[i];
        }
    }
    return nullptr;
}

// A button's label whose glyphs run past the plain box of the button under
// their middle. Other texts may stand on their own ground, as a title above
// its box on the window's panel or a count on a cell's corner.
void CheckPastButton(const std::vector<SightItem>& items, std::size_t index, std::vector<std::string>& faults)
{
    const engine::UiDrawItem& item = *items[index].Item;
    if (item.Type != engine::UiDrawItem::Kind::Text) {
        return;
    }
    const engine::Rect shown = ShownBox(item);
    const SightItem* ground = TopBoxUnder(items, index, {shown.x + shown.width / 2, shown.y + shown.height / 2});
    if (ground == nullptr || !FillOf(*ground->Item) || Contains(ground->Item->ScreenRect, shown)) {
        return;
    }
    const engine::GameObject& button = ground->Item->Source->GetGameObject();
    if (button.GetComponent<engine::Selectable>() != nullptr && SightIsUnder(item.Source->GetGameObject(), button)) {
        faults.push_back("the label " + items[index].Path + " runs past the edge of its button " + ground->Path);
    }
}

// A row of a list drawn past the panel the list lies on (or past its view,
// where it lies on none) with no mask cutting it: a list's rows may show
// beyond its own box on its panel, as a carousel's neighbours do.
void CheckPastList(const SightItem& sight, const std::vector<SightItem>& items, const engine::GameObject& window,
    engine::Vector2 screen, std::vector<std::string>& faults)
{
    const engine::GameObject& node = sight.Item->Source->GetGameObject();
    const auto* list = sight.Drawn ? node.GetComponentInParent<engine::ScrollRect>() : nullptr;
    const engine::RectTransform* view = list != nullptr ? &list->Viewport() : nullptr;
    const auto* canvas = view != nullptr ? view->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    const SightItem* panel = PanelFrom(items, list->GetGameObject().Parent(), window);
    const engine::Rect bounds = panel != nullptr
        ? panel->Item->ScreenRect
        : engine::CanvasWalker::ScreenBounds(*canvas, *view, view->LocalRect());
    // Off the screen, as a carousel's far pages, nothing of it is seen.
    const engine::Rect shown = SightIntersection(ShownBox(*sight.Item), {0, 0, screen.x, screen.y});
    if (shown.width > 0 && shown.height > 0 && !Contains(bounds, shown)) {
        faults.push_back("the " + std::string(sight.Item->Type == engine::UiDrawItem::Kind::Text ? "text " : "picture ")
            + sight.Path + " is drawn past its list's panel, where nothing masks it");
    }
}

void CheckCutWords(const std::vector<SightItem>& texts, std::vector<std::string>& faults)
{
    for (const SightItem& text : texts) {
        if (const std::optional<std::string> word = CutWord(*text.Item)) {
            faults.push_back("the text " + text.Path + " breaks the word \"" + *word + "\", wider than its box");
        }
    }
}

void CheckContrasts(const std::vector<SightItem>& items, std::vector<std::string>& faults)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Item->Type == engine::UiDrawItem::Kind::Text && !IsAShadow(items, i)) {
            CheckContrast(items, i, faults);
        }
    }
}

// A HUD element drawn after a box of the window, over it: the window lies
// under the HUD.
void CheckUnderHud(const std::vector<SightItem>& items, const std::vector<engine::UiDrawItem>& drawn,
    engine::Vector2 screen, std::vector<std::string>& faults)
{
    const HudContent* hud = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    if (hud == nullptr || items.empty()) {
        return;
    }
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const engine::UiDrawItem& element = drawn[k];
        if (element.Source == nullptr || element.Tint.a < SIGHT_OPAQUE
            || !SightIsUnder(element.Source->GetGameObject(), hud->GetGameObject())) {
            continue;
        }
        const auto under = std::find_if(items.begin(), items.end(), [&](const SightItem& sight) {
            const engine::Rect over = SightIntersection(SeenBox(element), sight.Item->ScreenRect);
            return sight.Item < &element && sight.Drawn && sight.Item->Type == engine::UiDrawItem::Kind::Image
                && sight.Item->Tint.a >= SIGHT_OPAQUE && !IsBackdrop(sight.Item->ScreenRect, screen)
                && over.width > SIGHT_TOUCH && over.height > SIGHT_TOUCH;
        });
        if (under != items.end()) {
            faults.push_back("the box " + under->Path + " lies under the HUD's "
                + SightPath(element.Source->GetGameObject(), hud->GetGameObject()));
        }
    }
}

// A part of a tutorial's pointing hand: it is drawn over whatever it points at.
bool IsTutorHandPart(const engine::GameObject& node)
{
    for (const engine::GameObject* up = &node; up != nullptr; up = up->Parent()) {
        if (up->GetComponent<TutorHand>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The screen box a drawn rectangle covers, turned as it is drawn.
engine::Rect TurnedBox(const engine::UiDrawItem& item)
{
    const engine::Rect& box = item.ScreenRect;
    const float turn = item.Rotation * std::numbers::pi_v<float> / 180.0f;
    const float width = std::abs(box.width * std::cos(turn)) + std::abs(box.height * std::sin(turn));
    const float height = std::abs(box.width * std::sin(turn)) + std::abs(box.height * std::cos(turn));
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

// A tutorial hand points at a button or a text; lying over words, it hides
// what the player is asked to read or press.
void CheckHandOverTexts(const std::vector<SightItem>& items, const std::vector<SightItem>& texts, std::vector<std::string>& faults)
{
    for (const SightItem& part : items) {
        const engine::UiDrawItem& item = *part.Item;
        if (item.Type != engine::UiDrawItem::Kind::Image || item.Tint.a < SIGHT_OPAQUE
            || !IsTutorHandPart(item.Source->GetGameObject())) {
            continue;
        }
        for (const SightItem& text : texts) {
            const engine::Rect over = SightIntersection(TurnedBox(item), ShownBox(*text.Item));
            if (!text.Item->Text.empty() && over.width > SIGHT_TOUCH && over.height > SIGHT_TOUCH) {
                faults.push_back("the tutorial hand's " + part.Path + " lies over the text " + text.Path + " \""
                    + text.Item->Text + "\"");
            }
        }
    }
}

// The window a drawn node belongs to, or none (the map's labels, the HUD).
const AbstractWindow* WindowOf(const engine::GameObject& node)
{
    for (const engine::GameObject* up = &node; up != nullptr; up = up->Parent()) {
        if (const auto* window = up->GetComponent<AbstractWindow>()) {
            return window;
        }
    }
    return nullptr;
}

// A box drawn later that lets nothing through hides the item's middle.
bool HiddenLater(const std::vector<engine::UiDrawItem>& drawn, std::size_t index)
{
    const engine::Rect seen = SeenBox(drawn[index]);
    const engine::Vector2 middle{seen.x + seen.width / 2, seen.y + seen.height / 2};
    for (std::size_t i = index + 1; i < drawn.size(); ++i) {
        const engine::UiDrawItem& over = drawn[i];
        if (over.Type == engine::UiDrawItem::Kind::Image && over.Tint.a >= SIGHT_SOLID && HasArt(over)
            && Holds(over.ScreenRect, middle) && (!over.Clip || Holds(*over.Clip, middle)) && over.Source != nullptr
            && !IsTutorHandPart(over.Source->GetGameObject())) {
            return true;
        }
    }
    return false;
}

// What of the windows under this one still shows through a tutorial's clear
// or dimming backdrop and matters to its hands: their texts, and the hands
// they point with themselves.
std::vector<SightItem> SeenBeneath(
    const AbstractWindow& window, const std::vector<SightItem>& items, const std::vector<engine::UiDrawItem>& drawn)
{
    std::vector<SightItem> seen;
    for (std::size_t i = 0; i < drawn.size() && !items.empty() && &drawn[i] < items.front().Item; ++i) {
        const engine::UiDrawItem& item = drawn[i];
        if (item.Source == nullptr || item.Tint.a < SIGHT_OPAQUE) {
            continue;
        }
        const engine::GameObject& node = item.Source->GetGameObject();
        const bool matters = item.Type == engine::UiDrawItem::Kind::Text ? !item.Text.empty() : IsTutorHandPart(node);
        const AbstractWindow* owner = WindowOf(node);
        if (!matters || owner == nullptr || owner == &window || HiddenLater(drawn, i)) {
            continue;
        }
        const engine::GameObject& root = owner->GetGameObject();
        seen.push_back({&item, root.Name() + "/" + SightPath(node, root), true, false, {}});
    }
    return seen;
}

// Every tutorial hand in sight over any words in sight: the window's own, or
// a window's under it.
void CheckHandsOverTexts(const std::vector<SightItem>& items, const std::vector<SightItem>& texts,
    const std::vector<SightItem>& beneath, std::vector<std::string>& faults)
{
    std::vector<SightItem> hands = items;
    std::vector<SightItem> allTexts = texts;
    for (const SightItem& sight : beneath) {
        (sight.Item->Type == engine::UiDrawItem::Kind::Text ? allTexts : hands).push_back(sight);
    }
    CheckHandOverTexts(hands, allTexts, faults);
}

// A box whose size is below nothing, as a bar's fill standing in from the
// bar's ends while the bar is near empty, is drawn turned over: a sliver
// shows where there should be none.
void CheckInsideOut(const SightItem& sight, std::vector<std::string>& faults)
{
    const engine::UiDrawItem& item = *sight.Item;
    if (item.Type != engine::UiDrawItem::Kind::Image || item.Source == nullptr) {
        return;
    }
    const engine::Rect local = item.Source->DrawnLocalRect();
    if (local.width < 0 || local.height < 0) {
        faults.push_back("the box " + sight.Path + " is drawn inside out: its size is below nothing");
    }
}

// What the window draws this frame, in drawing order.
std::vector<SightItem> ItemsOf(const engine::GameObject& root, const std::vector<engine::UiDrawItem>& drawn)
{
    std::vector<SightItem> items;
    for (const engine::UiDrawItem& item : drawn) {
        if (item.Source != nullptr && SightIsUnder(item.Source->GetGameObject(), root)) {
            items.push_back({&item, SightPath(item.Source->GetGameObject(), root), true, false, {}});
        }
    }
    return items;
}

// A picture left transparent because its art did not load is listed with
// what is drawn, so that its empty box is found.
bool SightFoundNoArt(const engine::Graphic& graphic)
{
    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
    return image != nullptr && IconPlacer::FoundNoArt(*image);
}

} // namespace

float WindowSightCheck::ContrastOf(engine::Color a, engine::Color b)
{
    const float lightA = Luminance(a);
    const float lightB = Luminance(b);
    return (std::max(lightA, lightB) + 0.05f) / (std::min(lightA, lightB) + 0.05f);
}

std::vector<std::string> WindowSightCheck::FaultsOf(const AbstractWindow& window)
{
    const std::vector<engine::UiDrawItem> drawn = engine::UiDrawList::Collect(SightFoundNoArt);
    std::vector<SightItem> items = ItemsOf(window.GetGameObject(), drawn);
    std::vector<std::string> faults;
    if (items.empty()) {
        faults.push_back("it draws nothing");
    }
    MarkUnseen(items);
    std::vector<SightItem> texts;
    std::copy_if(items.begin(), items.end(), std::back_inserter(texts),
        [](const SightItem& sight) { return sight.Item->Type == engine::UiDrawItem::Kind::Text; });
    CheckTexts(texts, faults);
    CheckCutWords(texts, faults);
    CheckContrasts(items, faults);
    CheckStandInLabels(items, faults);
    CheckRepeatedTexts(items, texts, faults);
    CheckHandsOverTexts(items, texts, SeenBeneath(window, items, drawn), faults);
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    CheckUnderHud(items, drawn, screen, faults);
    CheckBackdrop(window.GetGameObject(), items, screen, faults);
    for (std::size_t i = 0; i < items.size(); ++i) {
        CheckPastButton(items, i, faults);
        CheckPastList(items[i], items, window.GetGameObject(), screen, faults);
        CheckInsideOut(items[i], faults);
        if (IsPictureBox(items[i], screen) && !HoldsSomething(items, i)) {
            faults.push_back("the box " + items[i].Path + " shows nothing" + items[i].Why);
        }
        if (StopsShortOfScreen(items[i], screen)) {
            faults.push_back("the box " + items[i].Path + " stops short of the screen's edge, where the map shows");
        }
    }
    return faults;
}
