#pragma once
// The newspaper: the day's news, the leading communities and players, the
// advert auction in which communities bid crystals, and a native advert place.
// It asks for the newspaper afresh each time it opens.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class NewspaperAuction;
class NewspaperCmmunityLeader;
class NewspaperNews;
class NewspaperUserLeader;
class UserNewspaper;
class WindowsController;

class NewspaperWindow : public AbstractWindow {
public:
    // Asks for the newspaper, then opens the window over the others; refused
    // (the request or the controller) it does not open. Resolved with the window or null.
    static engine::Promise<NewspaperWindow*> Of(const std::shared_ptr<UserNewspaper>& userNewspaper);
    static engine::Promise<NewspaperWindow*> Of(WindowsController& windows, const std::shared_ptr<UserNewspaper>& userNewspaper);
    // The way from a newspaper entry to a community: the need-level window
    // below the level, on a home farm the gate window while the community
    // building is to be bought (`onGate` learns whether it was built there),
    // the community window once built, or the camera onto the building while
    // it is being built (closing the newspaper when it is on top).
    static void GoToCommunity(const std::string& id, std::function<void(bool)> onGate);

    ~NewspaperWindow() override { _closeNewspaper.Dispose(); }

    void Init();
    void UpdateNativeAd();
    void Close() override;
    // Tells the window controller that something was done in this window.
    void DispatchWindowAction();
    std::string ClassName() const override { return "NewspaperWindow"; }

    std::shared_ptr<UserNewspaper> userNewspaper;
    engine::Handle<engine::Text> header, brand, date;
    engine::Handle<NewspaperNews> news;
    engine::Handle<NewspaperCmmunityLeader> communityLeader;
    engine::Handle<NewspaperUserLeader> userLeader;
    engine::Handle<NewspaperAuction> auction;
    engine::Handle<engine::GameObject> _nativeAd;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Disposable _closeNewspaper;
};
