#pragma once
// The chapter decor offer's window: every decoration of one story chapter on
// a strip, each locked one bought alone at its shop price, and one button that
// buys them all at the offer's price. It closes by itself within a second of
// the offer's end.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Events/UserEvents.h"
#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class ButtonTextIcon;
class OfferChapterDecorItemClip;
class UserOfferChapterDecor;

class OfferChapterDecorWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* BACK = "back";
    static constexpr const char* CLIP_TEMPLATE = "Windows/Story/StoryCompleteWithDecorItemClip";
    // Up to this many items the strip is centred.
    static constexpr int CENTRED_ITEMS = 4;

    // Null when no window opens.
    static OfferChapterDecorWindow* Of(UserOfferChapterDecor& userOfferChapterDecor,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(UserOfferChapterDecor& userOfferChapterDecor);
    void Close() override;
    UserOffer* Offer() const override;
    std::string ClassName() const override { return "OfferChapterDecorWindow"; }

    void Redraw();
    void OnBuyDecor(OfferChapterDecorItemClip& clip);
    void OnBuyAll();

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Timer;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Image> BackImage;
    ButtonTextIcon* BtnBuy = nullptr;
    engine::GameObject* Sale = nullptr;
    engine::Handle<engine::Text> SaleText;
    engine::Handle<engine::RectTransform> ScrollContent;
    engine::Handle<engine::ScrollRect> ScrollRect;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void DrawBtns();
    void DrawSale();
    void DrawList();
    void DrawTimer();
    void OnOfferUpdate(const UserEvents::UserOfferUpdated<UserOfferChapterDecor>& e);
    void StopOfferUpdates();

    std::shared_ptr<UserOfferChapterDecor> _userOffer;
    engine::Disposable _timer;
    engine::Disposable _buyClick;
};
