#pragma once
// The result of a finished contest: the player's place, the three winners and
// the button that takes the prize (for every place, so the contest counts as
// finished for the player).

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class UserPVPOffer;
class UserView;
class WindowsController;

class PvpFinishWindow : public AbstractWindow {
public:
    static constexpr float LOSE_DESC_WIDTH = 800;
    static constexpr float LOSE_DESC_HEIGHT = 200;

    // Resolved when the window closes; at once when refused.
    static engine::Promise<void> Of(std::shared_ptr<UserPVPOffer> contest);
    static engine::Promise<void> Of(WindowsController& windows, std::shared_ptr<UserPVPOffer> contest);

    ~PvpFinishWindow() override { _click.Dispose(); }

    void Init(std::shared_ptr<UserPVPOffer> contest);
    std::string ClassName() const override { return "PvpFinishWindow"; }

    engine::Handle<engine::Text> title, desc;
    engine::Handle<ButtonText> btn;
    engine::Handle<engine::GameObject> chest;
    std::array<engine::Handle<UserView>, 3> winners;
    std::array<engine::Handle<engine::Text>, 3> places;
    std::shared_ptr<UserPVPOffer> pvpOffer;

protected:
    void OnAwake() override;

private:
    void TakePrize();

    engine::Disposable _click;
};
