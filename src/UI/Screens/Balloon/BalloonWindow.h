#pragma once
// The dialog of one balloon step: its free, bought and advert bombs, or the
// end form with only the way out. This form carries the window's choices and
// their order (a purchase or an advert keeps the balloon, leaving sends it
// away, leaving a free step takes its free bomb); the drawing of the
// portrait, the bubble and the row of fireworks comes with the window's own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>

class UserBalloonMerged;
struct UserBalloonBomb;

class BalloonWindow : public AbstractWindow {
public:
    using CloseAction = std::function<void()>;
    // The chosen bomb, and true when an advert pays for it.
    using ButtonAction = std::function<void(UserBalloonBomb&, bool)>;

    // Closes every other window first; null when the controller refuses it.
    static BalloonWindow* Of(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton);
    static BalloonWindow* Of(CloseAction onClose);

    void Init(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton);
    void InitAsDone(CloseAction onClose);

    UserBalloonBomb* FreeBomb() const;
    UserBalloonBomb* PaymentBomb() const;
    UserBalloonBomb* AdvertBomb() const;
    UserBalloonMerged* Merged() const { return _firstMergedBomb; }

    void OnBuyClick();
    void OnAdvertClick();
    void OnByeClick() { Close(); }
    // A free step gives its free bomb on the way out; any other step runs OnClose.
    void Close() override;

    CloseAction OnClose;
    ButtonAction OnButton;

private:
    UserBalloonMerged* _firstMergedBomb = nullptr;
};
