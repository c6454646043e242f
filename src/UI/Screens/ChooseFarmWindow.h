#pragma once
// The choice between the farm on the device and the farm of a newly linked
// account, side by side. Keeping the device's farm or closing leaves things as
// they are; taking the account's farm asks for a confirmation first.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class ChooseFarmSessionPanel;
struct GetSNUserInfoResponse;

class ChooseFarmWindow : public AbstractWindow {
public:
    struct Answers {
        std::function<void()> TakeAccountFarm;
        std::function<void()> KeepDeviceFarm;
        std::function<void()> Cancel;
    };
    using AnswererType = std::function<void(const GetSNUserInfoResponse& user, const Answers& answers)>;

    // Closes every other window and opens this one; null when refused (the
    // device's farm is then kept). Logs the account's farm either way.
    static ChooseFarmWindow* Of(const GetSNUserInfoResponse& socialUser, std::function<void()> onChooseFbFarm,
        std::function<void()> onChooseLocal, std::function<void()> onCancel);

    // Set, it answers instead of the window (for callers' tests).
    static inline AnswererType Answerer;

    std::string ClassName() const override { return "ChooseFarmWindow"; }
    // Without a farm chosen, the caller hears of the cancel first.
    void Close() override;

    void Init(const GetSNUserInfoResponse& socialUser, std::function<void()> onChooseFbFarm,
        std::function<void()> onChooseLocal, std::function<void()> onCancel);
    void ShowWarning(std::function<void()> onChooseFbFarm);

    engine::Handle<engine::Text> _title;
    ButtonText* _helpBtn = nullptr;
    engine::Handle<engine::Image> _backgroundImage;
    engine::Handle<ChooseFarmSessionPanel> _currentSessionPanel;
    engine::Handle<ChooseFarmSessionPanel> _fbSessionPanel;

protected:
    void OnAwake() override;

private:
    std::function<void()> _onCancel;
    bool _userSelected = false;
};
