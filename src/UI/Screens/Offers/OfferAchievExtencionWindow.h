#pragma once
// The achievement offer's "extension" window: one real-money pack shown in
// groups of item slots, with a character, a sale block and a timer. Its first
// opening starts the offer. Input stays locked until the sale block's
// animation has reached its loop, or it failed, or the window closed.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class ButtonTextIcon;
class Items3Group;
class SpineAnimationController;
class UserOfferAchiev;
class WindowsController;

class OfferAchievExtencionWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr float SALE_OPEN_ANIM_DUR = 0.5f;
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.3f;
    static constexpr const char* PERS_PATH = "pers";
    static constexpr const char* BACK_PATH = "background";
    static constexpr const char* LOCK_KEY = "OfferAchievExtencionWindow";
    static constexpr const char* SALE_OPEN = "st_0-1";
    static constexpr const char* SALE_LOOP = "st_1";

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _time;
    engine::Handle<engine::Text> _saleTitle;
    engine::Handle<engine::Text> _saleDesc;
    engine::Handle<engine::Text> _hintDesc;
    engine::Handle<engine::Image> _persImage;
    engine::Handle<engine::Image> _background;
    std::vector<engine::Handle<Items3Group>> _itemGroups;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<engine::GameObject> saleContainer;
    engine::Handle<SpineAnimationController> saleAnim;
    engine::Handle<engine::Transform> saleTextContainer;

    static OfferAchievExtencionWindow* Of(std::shared_ptr<UserOfferAchiev> userOfferAchiev);
    static OfferAchievExtencionWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferAchiev> userOfferAchiev);

    void Init(std::shared_ptr<UserOfferAchiev> offer);
    void SetItems();
    void OnTimer();
    void StartAnim();
    void OnBuyClick();
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void BeforeClose() override;
    void OnDestroy() override;

private:
    void PlaySale();
    static void Unlock();

    std::shared_ptr<UserOfferAchiev> _offerAchiev;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
    engine::Tween _saleScale;
};
