#pragma once
// The dynamic bank window: the player fills every slot from the offer's list
// of choices to buy the pack with its fixed reward. The choice is saved on the
// server before the purchase, and also when the window closes without one.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class DynBank3ItemView;
class UserOfferDynBank3;
class WindowsController;

class OfferDynBank3Window : public AbstractWindow, public IOfferWindow {
public:
    static constexpr float BTN_SCROLL_SPEED = 1500;
    static constexpr const char* HINT_IMG_PATH = "img/offers/hints/offer_hint_";
    static constexpr const char* HINT_DESC = "offer_hint_desc_";
    static constexpr const char* ITEM_PATH = "Windows/OfferDynBank3Item";

    static OfferDynBank3Window* Of(std::shared_ptr<UserOfferDynBank3> userOfferDynBank3);
    static OfferDynBank3Window* Of(WindowsController& windows, std::shared_ptr<UserOfferDynBank3> userOfferDynBank3);

    void Init(std::shared_ptr<UserOfferDynBank3> userOfferDynBank3);
    // Saves the choice, then buys the pack; the window closes at once.
    void Buy();
    void Close() override;
    void ShowTutor();
    UserOffer* Offer() const override;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> timer;
    engine::Handle<ButtonTextIcon> buyBtn;
    std::vector<engine::Handle<DynBank3ItemView>> slotsItems;
    std::vector<engine::Handle<DynBank3ItemView>> choices;
    engine::Handle<engine::GameObject> itemContainer;
    engine::Handle<engine::RectTransform> rewardContainer;
    engine::Handle<BasicButton> rewardHintBtn;
    engine::Handle<BasicButton> helpBtn;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<BasicButton> scrollLeftBtn;
    engine::Handle<BasicButton> scrollRightBtn;

    // The chosen item counts, in slot order.
    std::vector<ItemCount> selected;
    bool buyMode = false;

protected:
    void OnAwake() override;

private:
    void OnSlotClick(std::size_t slot);
    void OnChoiceClick(std::size_t choice);
    void Scroll(float velocity);
    void Redraw();
    void ShowReward();
    // Per chosen item, the first index of its item count among the choices.
    std::vector<int> SelectedPositions() const;

    std::shared_ptr<UserOfferDynBank3> userOfferDynBank3;
    std::optional<engine::Template> dynBank3ItemPf;
    engine::CompositeDisposable _clicks;
};
