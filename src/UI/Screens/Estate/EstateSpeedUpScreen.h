#pragma once
// The screen that finishes a running estate build at once: a picture of the
// finished state, the time left and one button, for the level's speed-up price
// or, when a rewarded advert is ready for estate builds, for an advert. The
// opener passes both actions; the screen runs the chosen one and closes, and
// closes by itself once the object has no build timer any more.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class EntityEstateLevel;
class MapObjectEstateBubbleComponent;
class UserMapLevelsComponent;
class WindowsController;

class EstateSpeedUpScreen : public AbstractWindow {
public:
    static constexpr const char* WINDOW_TITLE = "est_spd_wnd_t";
    static constexpr const char* WINDOW_DESC = "est_spd_wnd_d";
    static constexpr const char* WINDOW_SPEED_UP = "speed_up";
    static constexpr float TIMER_PERIOD = 1.0f;

    // Over the current window, which is minimised; null when there is no window controller or the window is refused.
    static EstateSpeedUpScreen* Of(
        MapObjectEstateBubbleComponent* bubble, std::function<void()> onClick, std::function<void()> onAdvert);
    static EstateSpeedUpScreen* Of(WindowsController& windows, MapObjectEstateBubbleComponent* bubble,
        std::function<void()> onClick, std::function<void()> onAdvert);

    std::string ClassName() const override { return "EstateSpeedUpScreen"; }

    void Init(MapObjectEstateBubbleComponent* bubble, std::function<void()> onSpeedUp, std::function<void()> onAdvert);
    void LoadImage();
    // Closes the screen once the build is gone, else shows the time left.
    void UpdateTimer();

    // A rewarded advert can finish the build instead of the price.
    bool HasAdvert() const;
    // Seconds; -1 when the object has no build timer.
    std::int64_t TimeLeft() const;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::Text> buttonText;
    engine::Handle<BasicButton> buttonAd;
    engine::Handle<engine::Text> buttonTextAd;
    engine::Handle<engine::Image> Image;
    MapObjectEstateBubbleComponent* Bubble = nullptr;

    ~EstateSpeedUpScreen() override;

protected:
    void OnAwake() override;

private:
    UserMapLevelsComponent* Levels() const;
    std::string BuiltLevelName(const EntityEstateLevel& shown) const;
    void Timer();

    engine::Disposable _timer;
};
