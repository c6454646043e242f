/*
 * Keeps a sprite and turns it into what the UI needs: a drawn rectangle, a draw item and a
 * preferred size. SetSprite marks the layout because PreferredWidth and PreferredHeight report the
 * sprite's size. Without a sprite both are 0 and the draw item carries an empty path and no image.
 */
#include "engine/ui/Image.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

void Image::SetSprite(std::optional<engine::Sprite> sprite)
{
    _sprite = std::move(sprite);
    MarkLayoutDirty();
}

void Image::SetNativeSize()
{
    if (!_sprite) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(0, _sprite->Size.x);
    rect.SetSizeWithCurrentAnchors(1, _sprite->Size.y);
}

Rect Image::DrawnLocalRect() const
{
    Rect rect = Graphic::DrawnLocalRect();
    // These checks also keep the ratios below from dividing by zero.
    if (!_preserveAspect || !_sprite || _sprite->Size.x <= 0 || _sprite->Size.y <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    Vector2 pivot = GetRectTransform().Pivot();
    float spriteRatio = _sprite->Size.x / _sprite->Size.y;
    // Here the height is the limit: a square sprite in a 200 by 100 rectangle is drawn 100 wide,
    // and a pivot of 0.5 puts half of the spare 100 on its left.
    if (rect.width / rect.height > spriteRatio) {
        float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

bool Image::FillDrawItem(UiDrawItem& item) const
{
    item.Type = UiDrawItem::Kind::Image;
    // Assigned, not built: the item's string keeps its storage between frames.
    if (_sprite) {
        item.PicturePath.assign(_sprite->PicturePath);
    } else {
        item.PicturePath.clear();
    }
    item.Image = _sprite ? _sprite->Image : nullptr;
    item.Material = _material;
    return true;
}

float Image::PreferredWidth() const
{
    return _sprite ? _sprite->Size.x : 0;
}

float Image::PreferredHeight() const
{
    return _sprite ? _sprite->Size.y : 0;
}

bool Image::ShowsStandInForArt() const
{
    return !_sprite.has_value() || SpriteStandIn::FromPath(_sprite->PicturePath).has_value();
}

} // namespace engine
