#pragma once
// The confirmation shown before a train with unfilled wagons is sent off: the
// reward the completed wagons have earned, a text by their number, a button
// back to loading and one that sends anyway.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class ConfirmSendTrainPanel;
class TrainSkinsRewardsView;
class UserTrainOrders;
class WindowsController;

class TrainSendScreen : public AbstractWindow {
public:
    static constexpr const char* PERS_PATH = "map_anim/offer_bank_SkeletonData";

    // Over the open windows, the top one minimised; null when refused.
    static TrainSendScreen* Of(UserTrainOrders& orders, std::function<void()> onSendCallback);
    static TrainSendScreen* Of(WindowsController& windows, UserTrainOrders& orders, std::function<void()> onSendCallback);

    void Init(UserTrainOrders& orders, std::function<void()> onSendCallback);

    // Set on the template.
    engine::Handle<engine::Text> _title;
    engine::Handle<ConfirmSendTrainPanel> panel;
    engine::Handle<ButtonText> sendButton;
    engine::Handle<TrainSkinsRewardsView> _rewards;
    engine::Handle<engine::RectTransform> Pers;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void LoadPers();

    engine::CompositeDisposable _clicks;
    engine::CompositeDisposable _closeClick;
};
