/*
 * Lays out the countdown panel and offers the paid early start of a week. Redraw handles the
 * button and the positions, while SetText and SetTime only change the wording, so the ticking time
 * needs no new layout. A tap on the button is passed on to the window.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersTimerPanel.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Moves the part vertically only: x is kept and z is reset to 0.
void PlaceAt(engine::Component* part, float y)
{
    if (part != nullptr) {
        engine::Transform& transform = part->GetGameObject().GetTransform();
        transform.SetLocalPosition({transform.LocalPosition().x, y, 0});
    }
}

// The fallback stands in for a part the template lacks, so the parts below it still get their
// usual height.
float HeightOf(const engine::Component* part, float fallback)
{
    return part != nullptr ? part->GetGameObject().GetTransform().LocalPosition().y : fallback;
}

} // namespace

void OfferFlowersTimerPanel::Awake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    TimeLeft = WindowLayout::TextAt(root, "TimeLeft");
    Clock = WindowLayout::ImageAt(root, "Clock");
    Btn = engine::Handle<ButtonTextIcon>(WindowLayout::IconButtonAt(root, "Btn"));
}

void OfferFlowersTimerPanel::OnDestroy() { _click.Dispose(); }

void OfferFlowersTimerPanel::SetText(const std::string& text) { WindowLayout::SetText(Title, text); }

void OfferFlowersTimerPanel::SetTime(const std::string& text) { WindowLayout::SetText(TimeLeft, text); }

void OfferFlowersTimerPanel::Redraw(const UserOfferFlowersWeek& week, OfferFlowersWindow& window)
{
    const float titleY = week.SpeedUpPrice ? TITLE_Y_WITH_PRICE : TITLE_Y_WITHOUT_PRICE;
    if (ButtonTextIcon* button = Btn.Get()) {
        button->GetGameObject().SetActive(week.SpeedUpPrice.has_value());
        if (week.SpeedUpPrice) {
            button->SetText(Utils::Localize("speed_up", {std::to_string(week.SpeedUpPrice->Count)}));
            // The button is shown but locked while the building this week needs is not built.
            button->SetLock(!week.IsNeedEntityBuilded(), false, true);
            // Redraw can run many times on one panel; without dropping the earlier subscription,
            // one tap would call OnSpeedUpClick once per redraw.
            _click.Dispose();
            engine::Handle<OfferFlowersWindow> owner(&window);
            _click = button->onClick().Subscribe([owner](const engine::Unit&) {
                if (OfferFlowersWindow* opened = owner.Get()) {
                    opened->OnSpeedUpClick();
                }
            });
        }
    }
    PlaceAt(Title.Get(), titleY);
    // Each part is placed from the one above it, so the order matters. With a price the heights
    // are 70, 9 and 4; without one they are 30, -31 and -36.
    PlaceAt(Clock.Get(), HeightOf(Title.Get(), titleY) - CLOCK_BELOW_TITLE);
    PlaceAt(TimeLeft.Get(), HeightOf(Clock.Get(), titleY - CLOCK_BELOW_TITLE) - TIME_BELOW_CLOCK);
}
