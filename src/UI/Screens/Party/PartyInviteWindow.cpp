/*
 * Invites the player to a party and runs the caller's action on acceptance. Init keeps the action
 * and draws the party from text keys and a picture path built from its id; the button leads to
 * Apply, which closes the window before it runs the action. DrawParty is static and works on the
 * handles it is given, so another window can draw the same heading.
 */
#include "UI/Screens/Party/PartyInviteWindow.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The party's own colour, as its items have.
constexpr std::string_view PARTY_INVITE_KIND = "party";

} // namespace

PartyInviteWindow* PartyInviteWindow::Of(const std::shared_ptr<UserStoryOfferParty>& party, std::function<void()> onApply)
{
    if (party == nullptr) {
        return nullptr;
    }
    PartyInviteWindow* window = OpenFor<PartyInviteWindow>(party);
    if (window != nullptr) {
        window->Init(party, std::move(onApply));
    }
    return window;
}

void PartyInviteWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    Icon = WindowLayout::ImageAt(root, "Icon");
    goToButton = WindowLayout::ButtonAt(root, "goToButton");
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
}

int PartyInviteWindow::PartyId() const { return Party != nullptr ? Party->PartyId : 0; }

void PartyInviteWindow::DrawParty(int partyId, const std::string& descKey, const engine::Handle<engine::Text>& title,
    const engine::Handle<engine::Text>& desc, const engine::Handle<engine::Image>& icon)
{
    const std::string id = std::to_string(partyId);
    const std::string name = Utils::Localize("party_invite_title_" + id);
    WindowLayout::SetText(title, name);
    WindowLayout::SetText(desc, Utils::Localize(descKey));
    if (icon.Get() != nullptr) {
        const std::string path = std::string(ICON_PATH) + "/popup_icon_" + id;
        // Without its art the party's picture carries the party's name; the invitation is the title's.
        const std::string partyName = Utils::Localize("story_offer_title_" + id);
        IconPlacer::LoadOrStandIn(icon.Get(), path, IconStandIn::PortraitOf(PARTY_INVITE_KIND, partyName, path)).Done();
    }
}

void PartyInviteWindow::Init(const std::shared_ptr<UserStoryOfferParty>& party, std::function<void()> onApply)
{
    Party = party;
    _onApply = std::move(onApply);
    DrawParty(PartyId(), "party_invite_desc_" + std::to_string(PartyId()), title, desc, Icon);
    OnClick("goToButton", [this] { Apply(); });
    if (goToButton.Get() != nullptr) {
        goToButton->SetText(Utils::Localize("party_invite_accept"));
    }
}

void PartyInviteWindow::Apply()
{
    // The rejection comes before Close, because a promise that closing has already settled could
    // no longer carry the news of acceptance. One that is settled already is left alone.
    if (engine::Promise<void> closing = ClosePromise(); closing.IsPending()) {
        closing.Reject(std::make_exception_ptr(std::runtime_error("PartyInviteWindow applied")));
    }
    // Taken out of the member first, so a second Apply finds it empty and the action runs at most
    // once. The local copy also stays valid whatever Close does to the window. An empty action
    // means that Apply just closes.
    auto apply = std::exchange(_onApply, nullptr);
    Close();
    if (apply) {
        apply();
    }
}
