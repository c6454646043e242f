/*
 * Declares a window class that shares ownership of one board skin offer and reaches its scene
 * nodes through engine handles. Callers get it from the static Of overloads, while Init takes the
 * offer on its own, without the log parameters. The private part keeps the state of a running
 * window: a timer, a scale tween, a set of click subscriptions and the lock flag.
 */
#pragma once
// The board skin offer's window: the skin with its bonus, the extra items of
// the pack and a sale label that opens once the window has. Input stays
// locked until the label's opening has played, so a tap cannot cut it short.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
// These forward declarations are enough because the header names the types only as template
// arguments, pointers or references. Code that calls their members has to include the full
// headers.
class Image;
class RectTransform;
class Text;
} // namespace engine

class AbstractAnimationController;
class ButtonTextIcon;
class Items3Group;
class UserOfferBoardSkin;
class WindowsController;

class OfferBoardSkinWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr float SALE_OPEN_ANIM_DUR = 0.5f;
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.3f;
    static constexpr const char* PERS_PATH = "img/offers/content/achiev/extension/pers";
    static constexpr const char* BACK_PATH = "img/offers/content/achiev/extension/background";
    static constexpr const char* LOCK_KEY = "OfferBoardSkinWindow";

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _time;
    engine::Handle<engine::Image> _persImage;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Text> _saleTitle;
    engine::Handle<engine::Text> _saleDesc;
    engine::Handle<engine::Text> _hintDesc;
    engine::Handle<engine::RectTransform> _boardIcon;
    engine::Handle<engine::Image> _mainItemIcon;
    engine::Handle<engine::Text> _mainItemText;
    engine::Handle<engine::Text> _mainItemTextMult;
    engine::Handle<Items3Group> _itemGroup;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<engine::RectTransform> saleContainer;
    engine::Handle<AbstractAnimationController> saleAnim;
    engine::Handle<engine::RectTransform> saleTextContainer;
    // Shared ownership keeps the offer alive for as long as the window holds it, even if other
    // holders let it go.
    std::shared_ptr<UserOfferBoardSkin> _offerBoardSkin;

    static OfferBoardSkinWindow* Of(
        std::shared_ptr<UserOfferBoardSkin> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    // Takes the controller by reference, so the caller must already have one; the overload above
    // asks for none.
    static OfferBoardSkinWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferBoardSkin> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferBoardSkin> offer);
    UserOffer* Offer() const override;
    void OnTimer();
    void OnBuyClick();

protected:
    void OnAwake() override;
    void BeforeClose() override;
    void OnDestroy() override;

private:
    void SetItems();
    void SetMainItem();
    void StartAnim();
    void OpenSale();
    void Unlock();

    engine::Disposable _timer;
    engine::Tween _saleScale;
    engine::CompositeDisposable _clicks;
    // Starts false, so a window that has just been constructed is not locked.
    bool _locked = false;
};
