#pragma once
// Offers to build the airship for its build price and shows what it brings;
// when the player cannot pay and a building offer for it runs, that offer
// slides in beside the window after its opening.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserMapObject;
class UserOfferBuildObject;
class WindowsController;

class AirshipBuyWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* BACK_IMAGE = "airship_img";
    static constexpr float PANEL_GAP = 10;
    static constexpr float PANEL_SLIDE_TIME = 0.5f;

    static AirshipBuyWindow* Of(const std::shared_ptr<UserMapObject>& userMapObject, std::function<void()> onBuy);
    static AirshipBuyWindow* Of(WindowsController& windows, const std::shared_ptr<UserMapObject>& userMapObject, std::function<void()> onBuy);

    ~AirshipBuyWindow() override;

    void Init(const std::shared_ptr<UserMapObject>& userMapObject, std::function<void()> onBuy);
    void DrawItems();
    void DrawRightPanel();
    void AnimateRightPanel();
    void OnOfferBuyClick();
    // Read afresh: paying the price's items meanwhile takes the offer away.
    bool NeedShowOffer() const;
    UserOffer* Offer() const override;
    std::string ClassName() const override { return "AirshipBuyWindow"; }

    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Image> head;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> bubbleText;
    engine::Handle<engine::Text> listText;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::GameObject> itemsViewport;
    engine::Handle<engine::RectTransform> _mainPanel;
    engine::Handle<engine::RectTransform> _rightPanel;
    engine::Handle<engine::Text> _rightTitle;
    engine::Handle<engine::Text> _rightOldPrice;
    engine::Handle<engine::Text> _bonusText;
    engine::Handle<engine::GameObject> _bonusContainer;
    engine::Handle<engine::Image> _storageImage;
    engine::Handle<ButtonTextIcon> _rightBuyButton;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;

private:
    ItemCount _needItem;
    std::shared_ptr<UserOfferBuildObject> _buyOffer;
    bool _needShowOfferSaved = false;
    std::shared_ptr<UserMapObject> _userMapObject;
    engine::CompositeDisposable _clicks;
    engine::Sequence _slide;
};
