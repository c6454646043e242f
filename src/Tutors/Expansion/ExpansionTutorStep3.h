#pragma once
// Points at the chosen expansion until its purchase window opens, then at the
// window's buy button; that hand stays with the button after the tutorial.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/Expansion/ExpansionTutorStep.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <optional>

class AbstractWindow;

class ExpansionTutorStep3 : public ExpansionTutorStep {
public:
    static constexpr const char* PURCHASE_WINDOW = "BuyExpansionNewWindow";
    static constexpr const char* BUY_BUTTON = "_btnBuy";
    static constexpr float EXPANSION_HAND_SCALE = 1.3f;

    using ExpansionTutorStep::ExpansionTutorStep;
    ~ExpansionTutorStep3() override;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    engine::Promise<void> ShowHandOnExpansion();
    engine::Promise<engine::Handle<AbstractWindow>> WaitForWindow();
    void CloseTutorHand();
    void ShowHandOnBuyButton(const engine::Handle<AbstractWindow>& window);

    std::optional<engine::Promise<engine::Handle<AbstractWindow>>> _waitForWindow;
    engine::Disposable _windowOpen;
    AliveGuard _alive;
};
