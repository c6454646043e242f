#pragma once
// Offered once the free part of a pass is done: what the premium thresholds
// hold, with the premium pass to buy, or a discard that takes the free prizes,
// closes the pass and goes on to the season entry.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class UserOfferFarmerPass;

class FarmerPassPremiumThresholdsWindow : public AbstractWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassPremiumThresholdsWindow";

    // None, opening nothing, without a current pass, when its premium pass is
    // bought or has no bank position, or when a finished pass's last prize
    // belongs to a zoo attraction not built yet (the pass then forgets that
    // prize); otherwise resolved when the window closes.
    static std::optional<engine::Promise<void>> Of();

    void Init();
    void onBuyClick();
    void onDiscard();
    void Close() override;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    std::array<engine::Handle<engine::Image>, 3> Icons;
    engine::Handle<ButtonTextIcon> BtnOk;
    engine::Handle<ButtonText> BtnCancel;
    engine::Promise<void> closePromise;
    std::shared_ptr<UserOfferFarmerPass> offer;

protected:
    void OnAwake() override;
};
