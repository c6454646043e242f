#pragma once
// Draws a string in its rectangle with a font size, colour and alignment. The
// string is kept exactly as set, inline sprite tags such as <sprite name=coin>
// included. It asks the layout for the size of its text: unwrapped for the
// width, wrapped to its current width for the height, as the installed text
// measure reports (the renderer installs one from its font; until then an
// estimate of half the font size per character and 1.2 font sizes per line).

#include "engine/core/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    // The size a text takes at a font size; a wrap width of 0 breaks only at
    // line breaks.
    using Measure = std::function<Vector2(std::string_view text, float fontSize, float wrapWidth)>;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // An outline around the glyphs, as wide as a share of the font size; none at width 0.
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }

    bool FillDrawItem(UiDrawItem& item) const override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    // An empty measure puts the estimate back.
    static void SetMeasure(Measure measure);
    static Vector2 MeasureText(std::string_view text, float fontSize, float wrapWidth);

private:
    std::string _text;
    float _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0;
};

} // namespace engine
