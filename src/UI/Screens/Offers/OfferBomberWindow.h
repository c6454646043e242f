#pragma once
// The bomber's offer window: the player accepts the clearing (after the price
// check, or with the ticket) or rejects it. Cancel runs on every close, after
// either answer as well. The offer's pictures and price rows come with the
// window's art; this form carries the answers.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <memory>

class UserOfferBomber;
class WindowsController;

class OfferBomberWindow : public AbstractWindow {
public:
    struct Actions {
        std::function<void()> Accept;
        std::function<void()> Cancel;
        std::function<void()> Reject;
    };

    static constexpr const char* BUY_BUTTON = "Content/Panel/btnBuy";
    static constexpr const char* REJECT_BUTTON = "Content/Panel/btnReject";

    // The window over the top one; none when it cannot open, and then Cancel runs at once.
    static OfferBomberWindow* Of(std::shared_ptr<UserOfferBomber> offer, Actions actions);
    static OfferBomberWindow* Of(WindowsController* windows, std::shared_ptr<UserOfferBomber> offer, Actions actions);

    const std::shared_ptr<UserOfferBomber>& Offer() const { return _offer; }
    // The buy button: with the ticket held, or once the price check passes
    // (which opens the bank when short), Accept.
    void Buy();
    // Accept, then the close.
    void Accept();
    // The reject button: Reject, then the close.
    void Reject();
    void Close() override;

private:
    void WireButtons();

    std::shared_ptr<UserOfferBomber> _offer;
    Actions _actions;
};
