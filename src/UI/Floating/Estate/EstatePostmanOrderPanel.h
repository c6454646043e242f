#pragma once
// The postman's current order over his head: one view per deal, the series'
// reward, progress and time limit, and the give-up button. Serving a deal
// marks the order in the progress before the panel closes and hands the
// deal's reward on to the postman.

#include "Static/Items/ItemCount.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <vector>

class ButtonText;
struct ServerEstate2Order;
class EstatePostmanOrderProgress;
class EstatePostmanOrderTimer;
class EstatePostmanPanelWithOrder;
class EstatePostmanRewardPresent;

namespace engine {
class Text;
} // namespace engine

class EstatePostmanOrderPanel : public UiPanelBase {
public:
    static constexpr engine::Vector3 CameraOffset{3.65f, 1.0f, 0.0f};

    // Set on the template.
    engine::Handle<engine::Text> _titleTextField;
    std::vector<engine::Handle<EstatePostmanPanelWithOrder>> _estatePostmanPanelWithOrders;
    engine::Handle<EstatePostmanRewardPresent> _estatePostmanRewardPresent;
    engine::Handle<EstatePostmanOrderTimer> _orderTimer;
    engine::Handle<EstatePostmanOrderProgress> _estatePostmanOrderProgress;
    engine::Handle<ButtonText> _cancelOrderButton;
    engine::Handle<engine::GameObject> _touchLocker;

    // A deal was served; carries its reward. Raised even when the panel went during the sale.
    engine::Event<const std::vector<ItemCount>&> OnOrderSuccessfullySellAction;
    // The player chose to give up the series.
    engine::Event<> OnOrderFailAction;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;

    void OnSellAction(const std::vector<ItemCount>& rewards);
    void OnCancelOrderButton();
    static void PlaySoundCancel();

protected:
    void OnDestroy() override;

private:
    void InitSlots(const ServerEstate2Order& record);
    void InitTimer(const ServerEstate2Order& record);
    void InitProgressNextFrame(const ServerEstate2Order& record);
    void InitCancelButton(bool isTutor);

    engine::CompositeDisposable _subscriptions;
};
