#pragma once
// The landing of the player's contest airship: the load's score is collected
// and flies to the rating window's score. One such window at a time across
// the game.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class PvpRatingWindow;
class UserPVPOffer;
class WindowsController;

class PvpAirRewardhWindow : public AbstractWindow {
public:
    // A reward window is open.
    static inline bool isOpened = false;

    // None when a reward window is already open (or the window was refused).
    static std::optional<engine::Promise<void>> Of(std::shared_ptr<UserPVPOffer> contest, PvpRatingWindow* ratingWindow);
    static std::optional<engine::Promise<void>> Of(
        WindowsController& windows, std::shared_ptr<UserPVPOffer> contest, PvpRatingWindow* ratingWindow);

    ~PvpAirRewardhWindow() override;

    void Init(std::shared_ptr<UserPVPOffer> contest, PvpRatingWindow* rating);
    void Close() override;
    std::string ClassName() const override { return "PvpAirRewardhWindow"; }

    engine::Handle<engine::Text> title, desc, timer;
    engine::Handle<ButtonText> btn;
    engine::Handle<engine::Image> backImg;
    std::shared_ptr<UserPVPOffer> pvpOffer;
    engine::Handle<PvpRatingWindow> ratingWindow;
    engine::Disposable TimerListener;

protected:
    void OnAwake() override;
    void OnHideEnd() override;

private:
    void Collect();
    void ShowTime();

    engine::Disposable _click;
};
