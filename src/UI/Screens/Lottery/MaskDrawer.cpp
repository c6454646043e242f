/*
 * Turns pointer events into transparent strokes on a cover's picture. The handlers record the
 * pointer's screen position and switch drawing on or off; Update then converts that position to
 * cover pixels, brushes there and joins it to the previous point with DrawLine. The pointer
 * position and the current cover are static, so a stroke can pass from one cover to the next.
 * Release goes through SetDraw, which reports a scratched cover to its listeners.
 */
#include "UI/Screens/Lottery/MaskDrawer.h"

#include "UI/Screens/Lottery/LotteryScreen.h"

#include "engine/core/Color32.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PixelImage.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The cover's colour before it is scratched: opaque, so the slot's item stays hidden.
constexpr engine::Color32 COVER_COLOR{176, 182, 190, 255};
// Much shorter than the brush's radius of 20 pixels, so neighbouring discs overlap and a line
// leaves no gaps.
constexpr float LINE_STEP = 5;
constexpr float MIN_LINE_LENGTH = 0.00001f;

int NearestPixel(float value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

engine::Handle<MaskDrawer> MaskDrawer::currentMaskDrawer;
engine::Vector2 MaskDrawer::_pointer;

void MaskDrawer::Awake()
{
    if (engine::Image* image = mask.Get()) {
        SetNewMask(*image);
    }
}

void MaskDrawer::SetNewMask(engine::Image& image)
{
    _tex = std::make_shared<engine::PixelImage>(MASK_SIZE, MASK_SIZE);
    _tex->SetPixels(std::vector<engine::Color32>(static_cast<std::size_t>(MASK_SIZE * MASK_SIZE), COVER_COLOR));
    _tex->Apply();
    engine::Sprite sprite;
    sprite.Size = {static_cast<float>(MASK_SIZE), static_cast<float>(MASK_SIZE)};
    sprite.Pivot = {0.5f, 0.5f};
    // The sprite shares the picture with _tex, so later strokes are drawn into the same picture
    // without setting the sprite again.
    sprite.Image = _tex;
    image.SetSprite(sprite);
}

void MaskDrawer::SetDraw(bool value)
{
    if (!value && _erased) {
        erasedComplete.Invoke(true);
    }
    _draw = value;
}

MaskDrawer::Pixel MaskDrawer::ScreenToPixel(engine::Vector2 screenPoint) const
{
    const engine::Image* image = mask.Get();
    if (image == nullptr || _tex == nullptr) {
        return {};
    }
    // Two opposite corners give the scale, which takes the image as unrotated on screen. A cover
    // from x = 200 to 400 has 2 screen pixels per cover pixel, so 250 maps to 25 and 180 to -10.
    const auto corners = image->GetRectTransform().WorldCorners();
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    const auto toScreen = [canvas](engine::Vector3 world) {
        return canvas != nullptr ? canvas->WorldToScreenPoint(world) : engine::Vector2{world.x, world.y};
    };
    const engine::Vector2 low = toScreen(corners[0]);
    const engine::Vector2 high = toScreen(corners[2]);
    const float pixelWidth = (high.x - low.x) / static_cast<float>(_tex->Width());
    const float pixelHeight = (high.y - low.y) / static_cast<float>(_tex->Height());
    if (pixelWidth == 0 || pixelHeight == 0) {
        return {};
    }
    return {NearestPixel((screenPoint.x - low.x) / pixelWidth), NearestPixel((screenPoint.y - low.y) / pixelHeight)};
}

void MaskDrawer::Brush(Pixel centre, bool apply)
{
    if (_tex != nullptr && _tex->Width() > 0 && _tex->Height() > 0) {
        const int half = BRUSH_SIZE / 2;
        for (int i = -half; i < half; ++i) {
            for (int j = -half; j < half; ++j) {
                const int x = std::clamp(centre.x + i, 0, _tex->Width() - 1);
                const int y = std::clamp(centre.y + j, 0, _tex->Height() - 1);
                // The distance is measured from the clamped pixel, so a centre beyond the border
                // clears only what its disc really reaches: from x = -10 the edge is 10 away and
                // is cleared, from x = -30 it is 30 away and stays.
                const int dx = x - centre.x;
                const int dy = y - centre.y;
                if (dx * dx + dy * dy <= half * half) {
                    _tex->SetPixel(x, y, engine::Color32{0, 0, 0, 0});
                }
            }
        }
        if (apply) {
            _tex->Apply();
        }
    }
    _erased = true;
    _needToDrawBetween = true;
}

void MaskDrawer::DrawLine(Pixel from, Pixel to)
{
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    const engine::Vector2 direction = length > MIN_LINE_LENGTH ? engine::Vector2{dx / length, dy / length} : engine::Vector2{};
    engine::Vector2 point{static_cast<float>(from.x), static_cast<float>(from.y)};
    // The point moves before it is brushed, so a length of 12 brushes at 5, 10 and 15 pixels: the
    // last disc may pass the end by less than a step. A zero length brushes once, at the start.
    for (float step = 0; step <= length; step += LINE_STEP) {
        point = point + direction * LINE_STEP;
        Brush({NearestPixel(point.x), NearestPixel(point.y)}, false);
    }
    if (_tex != nullptr) {
        _tex->Apply();
    }
}

void MaskDrawer::OnPointerDown(engine::PointerEventData& eventData)
{
    _pointer = eventData.Position;
    LotteryScreen::PlayScratchSound();
    _draw = true;
    currentMaskDrawer = this;
    // The press point starts the stroke at once, so a tap within one frame still scratches.
    _mousePosition = _pointer;
    _prevPosition = ScreenToPixel(_pointer);
    Brush(_prevPosition, true);
}

void MaskDrawer::OnDrag(engine::PointerEventData& eventData)
{
    _pointer = eventData.Position;
    _draw = true;
}

void MaskDrawer::OnPointerEnter(engine::PointerEventData& eventData)
{
    _pointer = eventData.Position;
    if (!eventData.Dragging) {
        return;
    }
    _draw = true;
    MaskDrawer* previous = currentMaskDrawer.Get();
    if (previous != nullptr && previous != this) {
        // The old cover's stroke is carried on to the pointer, past its own border, and this
        // cover's stroke starts from the old cover's last screen position. Both halves follow the
        // same path, so currentMaskDrawer must be read before it is replaced.
        previous->DrawLine(previous->_prevPosition, previous->ScreenToPixel(_pointer));
        _needToDrawBetween = true;
        _prevPosition = ScreenToPixel(previous->_mousePosition);
    }
    currentMaskDrawer = this;
}

void MaskDrawer::OnPointerExit(engine::PointerEventData&)
{
    // Set directly and not through SetDraw, so that leaving a scratched cover reports nothing; the
    // report waits for the release.
    _draw = false;
    _needToDrawBetween = false;
}

void MaskDrawer::OnPointerUp(engine::PointerEventData& eventData)
{
    _pointer = eventData.Position;
    LotteryScreen::StopScratchSound();
    SetDraw(false);
    engine::GameObject* over = eventData.PointerCurrentRaycast.GameObject();
    // The release may come over another cover than the one handling it, so that one is stopped and
    // reports as well.
    MaskDrawer* released = over != nullptr ? over->GetComponent<MaskDrawer>() : nullptr;
    if (released != nullptr && released != this) {
        released->SetDraw(false);
    }
    _needToDrawBetween = false;
}

void MaskDrawer::Update()
{
    if (!_draw) {
        return;
    }
    _mousePosition = _pointer;
    const Pixel point = ScreenToPixel(_mousePosition);
    Brush(point, true);
    if (_needToDrawBetween && point != _prevPosition) {
        DrawLine(_prevPosition, point);
    }
    _prevPosition = point;
}
