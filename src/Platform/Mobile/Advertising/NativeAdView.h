#pragma once
// A native advert drawn with the game's own widgets inside a window (icon,
// AdChoices logo, headline, advertiser, call to action, body text). It is
// filled once, and while other UI covers it its click areas are switched off,
// so that a press on the covering window never counts as an advert click.

#include "Platform/Mobile/Advertising/NativeAdWrapper.h"

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class NativeAdView : public engine::Component {
public:
    // Hits on this layer (the host scene's non-covering objects) never cover the advert.
    static constexpr int PASS_OVER_LAYER = 8;

    // The node's advert view; made on it when its layout gave it none.
    static NativeAdView& Of(engine::GameObject& node);

    // Only the first call fills the view.
    virtual void Init(const NativeAdWrapper& ad);

    // The rectangle tested for overlap; the view's own when none is set.
    void SetTargetRect(engine::RectTransform* rect) { _targetRect = rect; }
    // The advert the view shows; none before Init.
    const std::optional<NativeAdWrapper>& Ad() const { return _ad; }
    bool IsInited() const { return _inited; }
    bool IsCovered() const { return _lastOverlaps; }

protected:
    void Awake() override;
    void Update() override;

private:
    void FindWidgets();
    void Fill(const NativeAdWrapper& ad);
    void Register(const NativeAdWrapper& ad) const;
    std::vector<engine::Vector2> ScreenPoints() const;
    bool IsCovered(engine::Vector2 screenPoint) const;

    engine::Handle<engine::Image> adIcon;
    engine::Handle<engine::Image> adChoices;
    engine::Handle<engine::Text> adHeadline;
    engine::Handle<engine::Text> adAdvertiser;
    engine::Handle<engine::Text> adCallToAction;
    engine::Handle<engine::Text> adBodyText;
    engine::Handle<engine::Text> sponsoredText;
    engine::Handle<engine::RectTransform> _targetRect;
    std::vector<engine::Handle<engine::BoxCollider2D>> _colliders;
    std::optional<NativeAdWrapper> _ad;
    bool _inited = false;
    bool _lastOverlaps = false;
};
