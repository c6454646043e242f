#pragma once
// The airship fair's window: a loading tab and the room's rating tab under a
// header with the fair's time left (or the airship skin's art and time), a
// first-visit tutorial over it, and a refresh each second once the tutorial
// is over. The fair's end closes it and offers the prize not yet taken.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class AirshipMainContent;
class AirshipRatingContent;
class AirshipWindowTab;
class AirshipWindowTutor;
class BasicButton;
class TimerTitlePanel;
class UserAirship;
class UserAirshipOffer;
class UserMapObject;
class UserSkin;
class WindowsController;

class AirshipWindow : public AbstractWindow {
public:
    static constexpr const char* CHARACTER_HEAD_PATH = "img/orders_estate/es_orders_polar";
    static constexpr const char* CHARACTER_IMAGE_PATH = "img/orders_estate/help/pers";
    static constexpr const char* IMG_PATH = "img/airship/";
    static constexpr const char* CAP_IMAGE_PATH = "img/airship/cap_img";

    // Over the open windows, the one below minimised; a refusal is logged.
    static void Of(const std::shared_ptr<UserMapObject>& userMapObject);
    static engine::Promise<AirshipWindow*> Of(WindowsController& windows, const std::shared_ptr<UserMapObject>& userMapObject);
    // The fair's pilot into the image: the pilot's tile while the picture has no art.
    static void LoadPilot(engine::Image* image, const std::string& path);
    // The airship's own picture into the image: a tile with its name while it has no art.
    static void LoadAirship(engine::Image* image, const std::string& path);
    static std::string GetPathForTopSkin(const std::string& skinModelId) { return std::string(IMG_PATH) + skinModelId + "_top"; }

    ~AirshipWindow() override;

    void Init(const std::shared_ptr<UserMapObject>& userMapObject);
    void OnTabClick(int id, bool instant);
    void UpdateTime();
    void UpdateState();
    void UpdateMainContent();
    void AddListeners();
    void RemoveListeners();
    void OnTimer() { UpdateState(); }
    void OnRatingClick();
    void Close() override;

    std::string ClassName() const override { return "AirshipWindow"; }

    AirshipMainContent* MainContent() const { return _mainContent.Get(); }
    AirshipRatingContent* RatingContent() const { return _ratingContent.Get(); }
    UserAirship* Airship() const { return _airship; }
    // The stack this window is on, for the windows it opens.
    WindowsController* OwnWindows() const;
    UserAirshipOffer* AirshipOffer() const;
    engine::RectTransform* ProgressBar() const { return progressBar.Get(); }
    std::optional<engine::Promise<void>> AirshipTutorPromise() const { return tutorPromise; }
    const std::shared_ptr<UserMapObject>& GetUserMapObject() const { return _userMapObject; }
    std::shared_ptr<UserSkin> Skin() const;
    const std::vector<engine::Handle<AirshipWindowTab>>& Tabs() const { return tabs; }
    bool ListenersOn() const { return !onTimer.IsDisposed(); }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> timerText;
    engine::Handle<BasicButton> helpBtn;
    engine::Handle<BasicButton> ratingBtn;
    std::vector<engine::Handle<AirshipWindowTab>> tabs;
    engine::Handle<AirshipMainContent> _mainContent;
    engine::Handle<AirshipRatingContent> _ratingContent;
    engine::Handle<AirshipWindowTutor> _tutor;
    engine::Handle<engine::RectTransform> progressBar;
    engine::Handle<TimerTitlePanel> timerTitlePanel;
    engine::Handle<engine::Image> skinPanel;
    // The window's own first-visit tutorial, continued by the window's start-up.
    std::optional<engine::Promise<void>> tutorPromise;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void SetupSkinPart();
    void OnSkinEnded();
    static std::string TimeText(std::int64_t seconds);

    std::shared_ptr<UserMapObject> _userMapObject;
    UserAirship* _airship = nullptr;
    engine::Disposable onTimer;
    engine::CompositeDisposable _clicks;
};
