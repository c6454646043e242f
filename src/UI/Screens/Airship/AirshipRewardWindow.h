#pragma once
// Congratulates the player when the airship fair is over, with the place
// taken, and hands out the prize: its first close takes the prize from the
// server and shows what came; the window then closes. One copy at a time,
// from the request until its prize flow has ended.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class UserAirship;
class UserAirshipPlayer;
class WindowsController;

class AirshipRewardWindow : public AbstractWindow {
public:
    static constexpr std::array<const char*, 3> FRAMES{"gold", "silver", "bronze"};
    static constexpr const char* BACK_IMAGE = "img/airship/airship_bg_congratulations";

    static void Of();
    static void Of(WindowsController& windows);
    // Whether a reward window was requested and its prize flow has not ended.
    static bool WasOpened() { return _wasOpened; }
    static std::string FramePath(int place);

    ~AirshipRewardWindow() override { _click.Dispose(); }

    void Init();
    void Close() override;
    std::string ClassName() const override { return "AirshipRewardWindow"; }
    std::shared_ptr<UserAirshipPlayer> Player() const;

    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Image> _avatarImage;
    engine::Handle<engine::Image> _avatarFrame;
    engine::Handle<engine::Image> _cupImage;
    engine::Handle<engine::Image> _chestImage;
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _desc;
    engine::Handle<ButtonText> _getButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static inline bool _wasOpened = false;

    UserAirship* _airship = nullptr;
    bool _waitingForPrize = false;
    engine::Disposable _click;
};
