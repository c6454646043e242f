#pragma once
// One order of the airship's loading tab: the item it asks for, the score
// per unit, the player's stock and the units loaded, with plus and minus
// buttons that the loading tab answers. The load lives in the order, so it
// outlasts the window until it is sent.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AirshipMainContent;
class BasicButton;
class BasicButtonLongClickDisable;
class ItemsProductionFastSearchController;
class UserAirshipOrder;

class AirshipBox : public engine::Component {
public:
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.3f;

    AirshipBox();
    ~AirshipBox() override;

    AirshipBox& Init(int id, std::shared_ptr<UserAirshipOrder> order, AirshipMainContent& parent);
    void Updated();
    void OnChangeItems();
    void ShowLoadingPanel(bool show);
    void SetSearch();
    void SetHint();

    int NeedCount() const;
    void SetNeedCount(int value);
    int MaxNeedCount() const;
    static float HintAppearDelay();
    BasicButton* MinusButton() const { return buttonMinus.Get(); }
    BasicButton* PlusButton() const { return buttonPlus.Get(); }
    int Id() const { return _id; }

    engine::Handle<engine::Text> rewardCountText;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<BasicButtonLongClickDisable> itemImageButton;
    engine::Handle<engine::Text> stockText;
    engine::Handle<engine::Text> needCountText;
    engine::Handle<engine::GameObject> loadingPanel;
    engine::Handle<BasicButton> buttonPlus;
    engine::Handle<BasicButton> buttonMinus;
    std::shared_ptr<UserAirshipOrder> Order;
    int MinNeedCount = 0;

private:
    void BindLayout();

    int _id = 0;
    engine::Handle<AirshipMainContent> _parent;
    std::unique_ptr<ItemsProductionFastSearchController> _fastSearch;
    engine::CompositeDisposable _clicks;
};
