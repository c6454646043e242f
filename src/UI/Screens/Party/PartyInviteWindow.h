#pragma once
// The party's invitation: accepting takes the player to the party island.
// Least form: its title, its accept button ("btnAccept") and its close button.

#include "UI/Screens/Party/PartyWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class PartyInviteWindow : public PartyWindow {
public:
    static PartyInviteWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party, std::function<void()> onAccept)
    {
        PartyInviteWindow* window = OpenFor<PartyInviteWindow>(party);
        if (window != nullptr) {
            window->OnAccept = std::move(onAccept);
        }
        return window;
    }

    std::string ClassName() const override { return "PartyInviteWindow"; }

    // Runs the accept action once and closes.
    void Accept()
    {
        auto accept = std::exchange(OnAccept, nullptr);
        Close();
        if (accept) {
            accept();
        }
    }

    std::function<void()> OnAccept;

protected:
    std::string TitleKey() const override { return "party_invite_title"; }
    void OnAwake() override
    {
        PartyWindow::OnAwake();
        SetText("acceptText", "party_invite_accept");
        OnClick("btnAccept", [this] { Accept(); });
    }
};
