#pragma once
// The beauty salon's animated tutorial, shown when the salon opens until the
// player ticks "do not show again" and closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

class BasicButton;
class ButtonText;
class CommunityColorSelector;

namespace engine {
class Text;
}

class BeautySaloonAnimTutorWindow : public AbstractWindow {
public:
    static constexpr std::string_view TUTOR_KEY = "party_bs_tut";

    // Over the salon, nothing minimised; null when refused.
    static BeautySaloonAnimTutorWindow* Of();
    // The setting is still 0.
    static bool NeedTutor();

    std::string ClassName() const override { return "BeautySaloonAnimTutorWindow"; }

    void Init();
    void Close() override;
    bool IsChecked() const { return _isChecked; }

    // Set with the layout.
    engine::Handle<engine::Text> title;
    CommunityColorSelector* checker = nullptr;
    engine::Handle<engine::Text> checkText;
    ButtonText* playButton = nullptr;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void Toggle();

    bool _isChecked = false;
    engine::CompositeDisposable _clicks;
};
