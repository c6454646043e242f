#pragma once
// The gift offer's window: the bank-position window with a background
// picture, a vendor standing at the bottom centre and a bubble listing the
// free gift that comes with the purchase. The gift button opens the bubble
// for 3 s; a second click, or a click anywhere else in the window, closes it.

#include "UI/Screens/Offers/BankPositions/OfferBaseWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class BasicButton;
class UserOfferDOGift;
class WindowsController;

class OfferDOGiftWindow : public OfferBaseWindow, public engine::IPointerClickHandler {
public:
    static constexpr const char* VENDOR_ANIM = "offer_special";
    static constexpr const char* VENDOR_TABLE_ANIM = "offer_vender_girl_2";
    static constexpr float HINT_CLOSE_TIME = 3.0f;
    static constexpr float BUBBLE_FADE = 0.3f;
    static constexpr float PETARD_DELAY = 0.53f;
    // Above this many positions the window shows no vendor.
    static constexpr std::size_t MAX_VENDOR_POSITIONS = 2;

    engine::Handle<engine::Image> backImage;
    engine::Handle<engine::RectTransform> bubblePanel;
    engine::Handle<engine::RectTransform> bubbleItemsPanel;
    engine::Handle<BasicButton> giftButton;
    std::optional<engine::Template> bubbleItemPrefab;
    engine::Handle<engine::RectTransform> bubbleLightAnim;
    engine::Handle<engine::Text> bubbleRewardText;

    static OfferDOGiftWindow* Of(
        std::shared_ptr<UserOfferDOGift> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferDOGiftWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferDOGift> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferDOGift> offer);
    void SetBubbleItems();
    void ToggleBubble();
    bool BubbleShown() const { return _bubbleShown; }
    void OnTimer() override;
    void DrawAnims() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override { PlayBookThenPetard(PETARD_DELAY); }

private:
    std::shared_ptr<UserOfferDOGift> _giftOffer;
    engine::Disposable _closePanel;
    engine::Sequence _lightPulse;
    bool _bubbleShown = false;
};
