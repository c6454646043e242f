#pragma once
// A character's prize for a watched advert: the prize, a watch button that is
// active only while an advert is ready (checked every second, the advert's
// showing logged each time it becomes ready), and sending the character away.

#include "UI/Panels/UiPanelBase.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <optional>

class ButtonText;
class IMapObjectPersOrderAdvert;

namespace engine {
class Image;
class Text;
} // namespace engine

class PersAdvertRewardPanel : public UiPanelBase {
public:
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.5f;
    static constexpr float WATCH_CHECK_SECONDS = 1.0f;

    // Set on the template.
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Image> prizeView;
    engine::Handle<ButtonText> watchAd;
    // The template's "delete" button.
    engine::Handle<ButtonText> deleteButton;
    // The watch button's text looks while an advert is ready and while none is.
    engine::Color watchTextActive{1, 1, 1, 1};
    engine::Color watchTextInactive{0.6f, 0.6f, 0.6f, 1};

    IMapObjectPersOrderAdvert* PersAward() const { return _persAward; }
    const std::optional<ItemCount>& Prize() const { return prize; }
    bool LastAdWasActive() const { return _lastAdWasActive; }

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;
    std::optional<ServerLogsParams> LogParams() const override;
    // Brings the watch button up to date with the advert's readiness.
    void CheckWatchButton();

    void OnWatch();
    void OnDelete();

protected:
    void OnDestroy() override;

private:
    void SetLabels();
    // The advert is ready for the character's point.
    bool IsAdvertAvailable() const;

    IMapObjectPersOrderAdvert* _persAward = nullptr;
    std::optional<ItemCount> prize;
    bool _lastAdWasActive = true;
    bool _wasAdvert = false;
    engine::CompositeDisposable _clicks;
    engine::Disposable _watchCheck;
};
