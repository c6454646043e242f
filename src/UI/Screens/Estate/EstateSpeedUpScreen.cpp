/*
 * Offers to finish an estate build early, for a price or for watching an advert, while counting
 * down the time left. Of opens the window and Init fills the texts, binds both buttons, shows one
 * of them, loads the picture and starts the countdown. The build's data is not copied: the helpers
 * walk from Bubble to the user's records at each call and fall back to a default where a link is
 * missing. The countdown closes the window by itself when the build is over.
 */
#include "UI/Screens/Estate/EstateSpeedUpScreen.h"

#include "Game.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/Estate/EstateTimerBubble.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Estate/EstateSkinSelectorItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMapObjectEstate.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

EstateSpeedUpScreen* EstateSpeedUpScreen::Of(
    MapObjectEstateBubbleComponent* bubble, std::function<void()> onClick, std::function<void()> onAdvert)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, bubble, std::move(onClick), std::move(onAdvert)) : nullptr;
}

EstateSpeedUpScreen* EstateSpeedUpScreen::Of(WindowsController& windows, MapObjectEstateBubbleComponent* bubble,
    std::function<void()> onClick, std::function<void()> onAdvert)
{
    EstateSpeedUpScreen* window = windows.ScreenChange<EstateSpeedUpScreen>(false, nullptr, true);
    if (window != nullptr) {
        window->Init(bubble, std::move(onClick), std::move(onAdvert));
    }
    return window;
}

// The interval's callback captures this, so the ticks must end with the window.
EstateSpeedUpScreen::~EstateSpeedUpScreen() { _timer.Dispose(); }

void EstateSpeedUpScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = WindowLayout::TextAt(root, "titleText");
    descText = WindowLayout::TextAt(root, "descText");
    timerText = WindowLayout::TextAt(root, "timerText");
    button = WindowLayout::BasicButtonAt(root, "button");
    buttonText = WindowLayout::TextAt(root, "buttonText");
    buttonAd = WindowLayout::BasicButtonAt(root, "buttonAd");
    buttonTextAd = WindowLayout::TextAt(root, "buttonTextAd");
    Image = WindowLayout::ImageAt(root, "Image");
    WindowLayout::AddCloser(*this);
}

// A null bubble is tolerated: the price reads 0, no advert is offered, and the countdown closes
// the window on its first update because the time left is then -1.
void EstateSpeedUpScreen::Init(
    MapObjectEstateBubbleComponent* bubble, std::function<void()> onSpeedUp, std::function<void()> onAdvert)
{
    Bubble = bubble;
    UserMapEstateBubbleComponent* userBubble = Bubble != nullptr ? Bubble->UserBubble() : nullptr;
    const std::optional<ItemCount> price = userBubble != nullptr ? userBubble->GetSpeedUpMoney() : std::nullopt;
    WindowLayout::SetText(titleText, Utils::Localize(WINDOW_TITLE));
    WindowLayout::SetText(descText, Utils::Localize(WINDOW_DESC));
    // The text holds the place of the count itself; appending it left a double blank.
    WindowLayout::SetText(buttonText, Utils::Localize(WINDOW_SPEED_UP, {std::to_string(price ? price->Count : 0)}));
    WindowLayout::SetText(buttonTextAd, Utils::Localize(WINDOW_SPEED_UP));

    // The action runs before the close, so an opener's shortage window opens over the right stack.
    const auto bind = [this](BasicButton* target, std::function<void()> action) {
        if (target == nullptr || target->Button() == nullptr) {
            return;
        }
        // An empty action still closes the window. The action is moved into the handler, so each
        // button owns its own copy.
        Utils::SetOnDoubleClick(*target->Button(), [this, action = std::move(action)] {
            if (action) {
                action();
            }
            Close();
        }, std::nullopt, true, true);
    };
    bind(button.Get(), std::move(onSpeedUp));
    bind(buttonAd.Get(), std::move(onAdvert));

    // Exactly one choice is offered: an available advert replaces the paid button.
    const bool advert = HasAdvert();
    WindowLayout::SetActive(button ? &button->GetGameObject() : nullptr, !advert);
    WindowLayout::SetActive(buttonAd ? &buttonAd->GetGameObject() : nullptr, advert);
    if (advert) {
        // Levels needs no null check here, because HasAdvert returned true through the same
        // lookup. The view is logged once per Init, and not when the paid button shows.
        ServerLogs::OnAdvertSeen(Levels()->AdvertPoint);
    }
    LoadImage();
    Timer();
}

// Without an image node or a level it returns early and leaves the picture as the layout has it.
void EstateSpeedUpScreen::LoadImage()
{
    engine::Image* image = Image.Get();
    UserMapEstateBubbleComponent* userBubble = Bubble != nullptr ? Bubble->UserBubble() : nullptr;
    const std::shared_ptr<EntityEstateLevel> level = userBubble != nullptr ? userBubble->GetEstateLevel() : nullptr;
    if (image == nullptr || level == nullptr) {
        return;
    }
    // Hidden while the picture loads, so the layout's own content doesn't show in the meantime.
    // Both outcomes of the load call show, so a failure doesn't leave it hidden.
    image->GetGameObject().SetActive(false);
    // The load can finish after the window is gone, so the callbacks go through a handle and don't
    // capture this.
    engine::Handle<engine::Image> held(image);
    const auto show = [held] {
        if (engine::Image* loaded = held.Get()) {
            loaded->GetGameObject().SetActive(true);
            loaded->SetPreserveAspect(true);
        }
    };
    // Without the level's art its tile names what the build finishes: the level the object owns.
    IconPlacer::LoadOrStandIn(image, level->SpedupImagePath(),
        IconStandIn::PortraitOf(EstateSkinSelectorItem::STAND_IN_KIND, BuiltLevelName(*level), level->SpedupImagePath()))
        .Done([show](auto&&) { show(); }, [show](const std::exception_ptr&) { show(); });
}

// Asks the estate's static entity for the level that the user's records give as the object's real
// one. If a link on that path is missing, the name of the level passed in is used.
std::string EstateSpeedUpScreen::BuiltLevelName(const EntityEstateLevel& shown) const
{
    UserMapLevelsComponent* levels = Levels();
    UserMapObjectEstate* object = Bubble != nullptr ? Bubble->EstateUserMapObject() : nullptr;
    const EntityEstate* entity = object != nullptr ? object->EstateEntity() : nullptr;
    // Dereferencing object is covered by the entity check, since entity is non-null only when
    // object is.
    const std::shared_ptr<EntityEstateLevel> built
        = levels != nullptr && entity != nullptr ? entity->GetEstateLevel(levels->GetObjectRealLevel(*object)) : nullptr;
    return built != nullptr ? built->Name() : shown.Name();
}

// Disposing first keeps a repeated call from leaving two intervals running. The direct update
// fills the text without waiting for the first tick. It may also close the window if the build is
// already over, so the interval starts only after a check for that.
void EstateSpeedUpScreen::Timer()
{
    _timer.Dispose();
    UpdateTimer();
    if (!WasClose()) {
        _timer = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { UpdateTimer(); });
    }
}

void EstateSpeedUpScreen::UpdateTimer()
{
    // The window may have been closed by a button or from elsewhere; the next tick notices and
    // ends the interval.
    if (WasClose()) {
        _timer.Dispose();
        return;
    }
    const std::int64_t left = TimeLeft();
    // Zero still counts as running: at 0 the text is updated once more, at -1 the window closes.
    // The interval is stopped before Close so that no further tick follows.
    if (left < 0) {
        _timer.Dispose();
        Close();
        return;
    }
    WindowLayout::SetText(timerText, EstateTimerBubble::FormatTimeLeft(left));
}

// Gives null when the progress component is of another kind. Callers take that as no advert, and
// as no built level to name.
UserMapLevelsComponent* EstateSpeedUpScreen::Levels() const
{
    UserMapEstateBubbleComponent* userBubble = Bubble != nullptr ? Bubble->UserBubble() : nullptr;
    IUserMapLevelsComponent* progress = userBubble != nullptr ? userBubble->ProgressComponent() : nullptr;
    return dynamic_cast<UserMapLevelsComponent*>(progress);
}

bool EstateSpeedUpScreen::HasAdvert() const
{
    const UserMapLevelsComponent* levels = Levels();
    return levels != nullptr && levels->HasAdvertForSpeedUp();
}

// -1 means there is no build to follow, which UpdateTimer treats like a finished one.
std::int64_t EstateSpeedUpScreen::TimeLeft() const
{
    UserMapEstateBubbleComponent* userBubble = Bubble != nullptr ? Bubble->UserBubble() : nullptr;
    return userBubble != nullptr ? userBubble->GetBuildTimeLeft() : -1;
}
