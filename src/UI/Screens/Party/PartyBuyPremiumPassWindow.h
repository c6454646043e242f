#pragma once
// Sells the party's premium pass for real money; a purchase unlocks the pass
// and runs the opener's action. The window closes after the purchase, whether
// it succeeded or not.

#include "UI/Screens/Party/PartyWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine
class ButtonTextIcon;

class PartyBuyPremiumPassWindow : public PartyWindow {
public:
    // The window's close promise; resolved at once when no window opens. `onBuy` may be absent.
    static engine::Promise<void> Of(std::function<void()> onBuy);

    std::string ClassName() const override { return "PartyBuyPremiumPassWindow"; }

    void Init(std::function<void()> onBuy);

    engine::Handle<engine::Text> title, desc1, desc2, desc3, desc4, descPremium;
    engine::Handle<ButtonTextIcon> btn;
    std::function<void()> buyPremium;

protected:
    void OnAwake() override;

private:
    void Buy();
};
