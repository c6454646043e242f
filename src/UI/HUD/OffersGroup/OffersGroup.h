#pragma once
// A folding strip of offer icons: collapsed it shows the first icon and an
// expand button, expanded all of them and a collapse button; a press outside
// the open strip folds it again. Its alarm tells of an alarm the fold hides.

#include "UI/HUD/OffersGroup/IconsGroupBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {
class RectTransform;
} // namespace engine

class BasicButton;

class OffersGroup : public IconsGroupBase {
public:
    engine::Handle<engine::RectTransform> panelLeft;
    engine::Handle<engine::RectTransform> panelRight;
    engine::Handle<BasicButton> buttonLeft, buttonRight;
    float fadeDuration = 0.5f;

    bool IsExpanded() const { return _isExpanded; }
    std::vector<OfferIcon*> HiddenIcons() const;
    bool NeedShowAlarm() const override;
    void Collapse(bool force);
    void Expand(bool force);
    void OnUpdate() override;
    void OnTimer() override {}
    void SortIcons();
    std::vector<OfferIcon*> GetSortedOfferIcons() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::RectTransform* ContentRect() const;
    // A forced fold lands at once.
    void SetFold(engine::Vector2 leftSize, engine::Vector3 rightScale, float contentWidth);
    void Animate(engine::Vector2 leftSize, engine::Vector3 rightScale, float contentWidth, float duration);

    bool _isExpanded = false;
    engine::Vector2 btnDefaultSize;
    engine::Disposable clickOut;
    engine::Disposable _refit;
    std::vector<engine::Tween> _tweens;
    engine::CompositeDisposable _buttons;
};
