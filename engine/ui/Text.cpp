/*
 * Supplies a text's draw data and its preferred sizes for the layout. Both preferred sizes go
 * through MeasureText, which uses the one measure shared by all texts, or the estimate while none
 * is installed. Changing the string or font size marks the layout dirty.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Text::Measure& InstalledMeasure()
{
    static Text::Measure measure;
    return measure;
}

std::size_t CodePoints(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each character
        // once, however many bytes it takes.
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

Vector2 EstimateText(std::string_view text, float fontSize, float wrapWidth)
{
    float charWidth = fontSize * 0.5f;
    float widest = 0;
    float lines = 0;
    std::size_t start = 0;
    // The <= lets an empty text, or the empty part after a final line break, still count as a
    // line.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        float width = static_cast<float>(CodePoints(text.substr(start, end - start))) * charWidth;
        // At font size 20 and wrap width 100, 25 characters are 250 wide and take 3 lines, so the
        // result is 100 by 72.
        float wrapped = wrapWidth > 0 && width > wrapWidth ? std::ceil(width / wrapWidth) : 1;
        widest = std::max(widest, wrapWidth > 0 ? std::min(width, wrapWidth) : width);
        lines += wrapped;
        start = end + 1;
    }
    return {widest, lines * fontSize * 1.2f};
}

} // namespace

void Text::SetText(std::string text)
{
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    MarkLayoutDirty();
}

void Text::SetFontSize(float size)
{
    if (size == _fontSize) {
        return;
    }
    _fontSize = size;
    MarkLayoutDirty();
}

bool Text::FillDrawItem(UiDrawItem& item) const
{
    if (_text.empty()) {
        return false;
    }
    item.Type = UiDrawItem::Kind::Text;
    item.Text = _text;
    item.Alignment = _alignment;
    float localHeight = GetRectTransform().LocalRect().height;
    // Reads the item's ScreenRect, and the outline below its Tint, so the caller must have filled
    // both.
    float scale = localHeight > 0 ? item.ScreenRect.height / localHeight : GetRectTransform().LossyScale().y;
    item.FontSize = _fontSize * scale;
    // A thin outline is widened to one pixel so that it does not vanish at small sizes.
    item.OutlinePixels = _outlineWidth > 0 ? std::max(1.0f, _outlineWidth * item.FontSize) : 0;
    item.OutlineColour = {_outlineColor.r, _outlineColor.g, _outlineColor.b, _outlineColor.a * item.Tint.a};
    return true;
}

float Text::PreferredWidth() const
{
    return MeasureText(_text, _fontSize, 0).x;
}

float Text::PreferredHeight() const
{
    return MeasureText(_text, _fontSize, GetRectTransform().Size().x).y;
}

void Text::SetMeasure(Measure measure)
{
    InstalledMeasure() = std::move(measure);
}

Vector2 Text::MeasureText(std::string_view text, float fontSize, float wrapWidth)
{
    const Measure& measure = InstalledMeasure();
    return measure ? measure(text, fontSize, wrapWidth) : EstimateText(text, fontSize, wrapWidth);
}

} // namespace engine
