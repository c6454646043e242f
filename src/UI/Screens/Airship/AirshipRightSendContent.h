#pragma once
// The loading tab's right panel while the airship is away: the flight's time
// left and three ways to bring it back now (a fair ticket, crystals on a
// second tap, or an advert, reported as seen once each time it appears).

#include "UI/Screens/Airship/AirshipContentBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>

namespace engine {
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class ItemCountView;

class AirshipRightSendContent : public AirshipContentBase {
public:
    ~AirshipRightSendContent() override { _clicks.Dispose(); }

    void Init();
    void SetClickListeners(std::function<void()> onAdv, std::function<void()> onMoney, std::function<void()> onTicket);
    void SetShowButtons(bool value);
    void SetTimeLeft(std::int64_t offerTimeLeft);
    void SetMoney2Text(int count);
    void SetTicketText(int count);
    void SetAdvert(bool active);

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<ButtonText> _advButton;
    engine::Handle<ButtonTextIcon> _moneyButton;
    engine::Handle<ButtonTextIcon> _ticketButton;
    engine::Handle<ItemCountView> _moneyItemCount;
    engine::Handle<ItemCountView> _ticketItemCount;
    bool _wasAdvert = false;

private:
    void BindLayout();

    engine::CompositeDisposable _clicks;
};
