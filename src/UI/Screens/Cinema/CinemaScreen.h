#pragma once
// The cinema: the rewarded advert of the cinema point. While views are left
// it shows how many, else the time to the next one; its button starts the
// advert and closes the window at once (the reward comes from the server's
// standard advert reward). Once the window has opened it may also show a
// medium-rectangle banner over its placeholder, kept centred on it.

#include "Network/Sockets/AliveGuard.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AdmobBannerView;
class ButtonText;
class WindowsController;

class CinemaScreen : public AbstractWindow {
public:
    static constexpr const char* questionPath = "img/icons/no_icon";

    // Over the open windows, none closed, the top one minimised; null when refused.
    static CinemaScreen* Of();
    static CinemaScreen* Of(WindowsController& windows);

    void Init();
    void DrawItems();
    void OnAdvUpdate();
    void OnTimer();
    void OnAdClick();
    // The text a click without an advert shows: no views left, or none loaded.
    static const char* NoAdvertReason();
    void CheckBanner();
    // The banner's top-left corner, in units of 160 per inch from the screen's
    // top-left, that centres it on the placeholder; 0, 0 without a banner.
    std::pair<float, float> GetBannerPos() const;
    void OnResize();
    void Close() override;

    AdmobBannerView* BannerView() const { return _bannerView.get(); }

    int point = 3;
    engine::Handle<ButtonText> btn;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> canGet;
    engine::Handle<engine::Text> or1;
    engine::Handle<engine::Text> or2;
    engine::Handle<engine::Text> ticketsNumber;
    engine::Handle<engine::Text> ticketsTime;
    engine::Handle<engine::Text> ticketsTimer;
    engine::Handle<engine::Image> backImage;
    engine::Handle<engine::Image> item1;
    engine::Handle<engine::Image> item2;
    engine::Handle<engine::Image> item3;
    engine::GameObject* banner = nullptr;

    ~CinemaScreen() override;

protected:
    void OnAwake() override;

private:
    void BindLayout();
    void DestroyBanner();
    void OnBannerLoaded();

    bool _wasAdvert = false;
    std::unique_ptr<AdmobBannerView> _bannerView;
    engine::CompositeDisposable _subscriptions;
    AliveGuard _alive;
};
