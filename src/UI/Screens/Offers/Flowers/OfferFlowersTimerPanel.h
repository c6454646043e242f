#pragma once
// The countdown to the shown flower week's start, with the paid early start
// when the week has a price; the layout moves down when there is none.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class OfferFlowersWindow;
class UserOfferFlowersWeek;

class OfferFlowersTimerPanel : public engine::Component {
public:
    static constexpr float TITLE_Y_WITH_PRICE = 70;
    static constexpr float TITLE_Y_WITHOUT_PRICE = 30;
    static constexpr float CLOCK_BELOW_TITLE = 61;
    static constexpr float TIME_BELOW_CLOCK = 5;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> TimeLeft;
    engine::Handle<engine::Image> Clock;
    engine::Handle<ButtonTextIcon> Btn;

    void SetText(const std::string& text);
    void SetTime(const std::string& text);
    void Redraw(const UserOfferFlowersWeek& week, OfferFlowersWindow& window);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
