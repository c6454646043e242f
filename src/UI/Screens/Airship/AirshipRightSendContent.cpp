/*
 * Fills the panel of a sent airship: the time left, the speed-up buttons and the counts beside
 * them. Init comes first, because it binds the handles that the listeners and setters rely on, and
 * those skip a part that is not bound. The advert button has its own path: SetAdvert shows or
 * hides it and reports to the server each time it comes into view.
 */
#include "UI/Screens/Airship/AirshipRightSendContent.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

// A missing button, icon or item leaves the icon as the layout has it.
void AirshipButtonIcon(ButtonTextIcon* button, const std::shared_ptr<Item>& item)
{
    if (button != nullptr && button->Icon() != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item).Done();
    }
}

} // namespace

void AirshipRightSendContent::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "_title");
    _descText = WindowLayout::TextAt(root, "_descText");
    _timerText = WindowLayout::TextAt(root, "_timerText");
    _advButton = WindowLayout::ButtonAt(root, "_advButton");
    _moneyButton = WindowLayout::IconButtonAt(root, "_moneyButton");
    _ticketButton = WindowLayout::IconButtonAt(root, "_ticketButton");
    _moneyItemCount = TrainLayout::Cell(root, "_moneyItemCount");
    _ticketItemCount = TrainLayout::Cell(root, "_ticketItemCount");
    // The tickets held over the one a speed-up takes.
    if (ItemCountView* tickets = _ticketItemCount.Get()) {
        tickets->CountStyle = ItemCountStyle::SLASH;
    }
}

void AirshipRightSendContent::Init()
{
    BindLayout();
    WindowLayout::SetText(_title, Utils::Localize("airship_sent_title"));
    WindowLayout::SetText(_descText, Utils::Localize("airship_sent_desc"));
    const std::string speedUp = Utils::Localize("speed_up_raw");
    // The casts bring the differing button types to one base so that a single loop can caption
    // them.
    for (ButtonText* button : {static_cast<ButtonText*>(_advButton.Get()), static_cast<ButtonText*>(_moneyButton.Get()),
             static_cast<ButtonText*>(_ticketButton.Get())}) {
        if (button != nullptr) {
            button->SetText(speedUp);
        }
    }
    // Without static data the captions are still set, and only the icons and count boxes stay
    // unfilled.
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (catalogue != nullptr) {
        AirshipButtonIcon(_moneyButton.Get(), catalogue->Money2());
        AirshipButtonIcon(_ticketButton.Get(), catalogue->TicketFair());
        // The count boxes beside the buttons show what they count: the layout's icon is blank.
        for (auto [view, item] : {std::pair{_moneyItemCount.Get(), catalogue->Money2()},
                 std::pair{_ticketItemCount.Get(), catalogue->TicketFair()}}) {
            if (view != nullptr) {
                // A failed load ends in the empty second handler, as nothing else on the panel
                // waits for the icon.
                view->SetItem(item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            }
        }
    }
}

void AirshipRightSendContent::SetClickListeners(
    std::function<void()> onAdv, std::function<void()> onMoney, std::function<void()> onTicket)
{
    // A second call replaces the advert and ticket listeners instead of adding to them.
    _clicks.Clear();
    // Adapts a plain action to the click event's argument. The action is held by value, so it
    // outlives this call, and an empty one is ignored.
    const auto call = [](std::function<void()> action) {
        return [action](const engine::Unit&) {
            if (action) {
                action();
            }
        };
    };
    if (ButtonText* adv = _advButton.Get()) {
        _clicks.Add(adv->onClick().Subscribe(call(onAdv)));
    }
    if (ButtonTextIcon* money = _moneyButton.Get()) {
        // This listener goes to the button itself and not into _clicks, so the Clear above does
        // not reach it.
        money->SetOnDoubleClick(onMoney);
    }
    if (ButtonTextIcon* ticket = _ticketButton.Get()) {
        _clicks.Add(ticket->onClick().Subscribe(call(onTicket)));
    }
}

void AirshipRightSendContent::SetShowButtons(bool value)
{
    // The advert button is left out on purpose of this list, as SetAdvert alone decides whether it
    // shows.
    for (engine::Component* part : {static_cast<engine::Component*>(_descText.Get()), static_cast<engine::Component*>(_timerText.Get()),
             static_cast<engine::Component*>(_moneyButton.Get()), static_cast<engine::Component*>(_ticketButton.Get())}) {
        if (part != nullptr) {
            part->GetGameObject().SetActive(value);
        }
    }
}

void AirshipRightSendContent::SetTimeLeft(std::int64_t offerTimeLeft)
{
    WindowLayout::SetText(_timerText, TextFormatting::GetNumericTime(offerTimeLeft, true, true));
}

void AirshipRightSendContent::SetMoney2Text(int count)
{
    if (ItemCountView* money = _moneyItemCount.Get()) {
        money->SetCount(count);
    }
}

void AirshipRightSendContent::SetTicketText(int count)
{
    ItemCountView* tickets = _ticketItemCount.Get();
    if (tickets == nullptr) {
        return;
    }
    const std::shared_ptr<Item>& ticket = tickets->GetItem();
    // The first number is what the user holds, the second the count passed in: 3 tickets held and
    // a count of 1 set 3 and 1. Until the box has its item, the held amount is 0.
    tickets->SetCount(ticket != nullptr ? ticket->UserAmount(1, false) : 0);
    tickets->SetCount2(count);
}

void AirshipRightSendContent::SetAdvert(bool active)
{
    if (ButtonText* adv = _advButton.Get()) {
        adv->GetGameObject().SetActive(active);
    }
    // The advert counts as seen only while the panel itself is enabled and active in the
    // hierarchy. A call made under a hidden tab reports nothing, but a later one with the panel in
    // view does.
    const bool seen = active && GetGameObject().ActiveInHierarchy() && Enabled();
    // Only a change passes this test: true, true, false, true on a visible panel makes two
    // reports, not three.
    if (seen == _wasAdvert) {
        return;
    }
    _wasAdvert = seen;
    if (seen) {
        ServerLogs::OnAdvertSeen(static_cast<int>(UserAdType::AD_REWARD_AIRSHIP));
    }
}
