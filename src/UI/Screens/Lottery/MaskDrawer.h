#pragma once
// A scratch cover over one slot of the lottery card: a 100 × 100 alpha picture
// drawn as the cover image's sprite, cleared by a round brush where the
// pointer scratches it. A stroke dragged from one cover into the next is
// joined across the border, so no strip stays covered between them. One
// touch marks the cover scratched; the card listens for the release.

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace engine {
class Image;
class PixelImage;
} // namespace engine

class MaskDrawer : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDragHandler {
public:
    static constexpr int BRUSH_SIZE = 40;
    static constexpr int MASK_SIZE = 100;

    struct Pixel {
        int x = 0;
        int y = 0;
        bool operator==(const Pixel&) const = default;
    };

    // The cover last pressed, or last entered by a dragging pointer; shared by all covers.
    static engine::Handle<MaskDrawer> currentMaskDrawer;

    // Raised with true when a scratched cover is released.
    engine::Event<bool> erasedComplete;

    engine::Handle<engine::Image> mask;

    bool Erased() const { return _erased; }
    bool Drawing() const { return _draw; }
    const std::shared_ptr<engine::PixelImage>& Texture() const { return _tex; }

    // A fresh opaque cover over the whole image.
    void SetNewMask(engine::Image& image);
    // Releasing a scratched cover reports it.
    void SetDraw(bool value);
    // Screen pixels to cover pixels through the image's corners on screen; a point outside is allowed.
    Pixel ScreenToPixel(engine::Vector2 screenPoint) const;
    // Clears the brush's disc around the pixel; the cover counts as scratched whatever it cleared.
    void Brush(Pixel centre, bool apply);
    void DrawLine(Pixel from, Pixel to);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The pointer's last screen position, whichever cover heard of it.
    static engine::Vector2 _pointer;

    std::shared_ptr<engine::PixelImage> _tex;
    bool _erased = false;
    bool _draw = false;
    bool _needToDrawBetween = false;
    Pixel _prevPosition;
    engine::Vector2 _mousePosition;
};
