#pragma once
// The party's extra end time counted down; at its end the window closes and
// asks the party for its next window, which ends the party.

#include "UI/Screens/Party/PartyWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;

class PartyEndTimerWindow : public PartyWindow {
public:
    // Null without a party, without a window controller or when refused.
    static PartyEndTimerWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party);

    std::string ClassName() const override { return "PartyEndTimerWindow"; }

    void Init(const std::shared_ptr<UserStoryOfferParty>& party);
    // Shows the extra time left; below a second closes and opens the party's next window.
    void OnTimer();
    // May be negative.
    std::int64_t TimeLeft() const;

    engine::Handle<engine::Image> Icon;
    engine::Handle<ButtonText> goToButton;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> time;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Disposable _timer;
};
