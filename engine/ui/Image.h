#pragma once
// Draws a sprite (or a plain colour without one) over its rectangle, tinted by
// its colour; with preserve-aspect the sprite keeps its proportions inside the
// rectangle, placed by the pivot. The grey material gives the disabled look.
// It asks the layout for the sprite's size.

#include "engine/scene/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiMaterial.h"

#include <optional>

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    const std::optional<engine::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<engine::Sprite> sprite);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    UiMaterial Material() const { return _material; }
    void SetMaterial(UiMaterial material) { _material = material; }

    // Makes the rectangle the sprite's size in pixels; nothing without a sprite.
    void SetNativeSize();

    // The colour the layout gave the image. Without a picture, or with a
    // stand-in tile for one, that colour is drawn in place of the art, so a
    // tint meant for the art multiplies it (white keeps it).
    Color ArtColor() const { return _artColor; }
    void SetArtColor(Color color) { _artColor = color; }
    bool ShowsStandInForArt() const;
    // The colour that tints the art as `tint` would: the art's own colour
    // times the tint while a stand-in shows, the tint itself over real art.
    Color TintOfArt(Color tint) const { return ShowsStandInForArt() ? tint * _artColor : tint; }

    engine::Rect DrawnLocalRect() const override;
    bool FillDrawItem(UiDrawItem& item) const override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    std::optional<engine::Sprite> _sprite;
    bool _preserveAspect = false;
    UiMaterial _material = UiMaterial::Normal;
    Color _artColor = Color::White();
};

} // namespace engine
