#pragma once
// The party's invitation: its picture, title and text by the party's id; the
// go-to button takes the player to the party island.

#include "UI/Screens/Party/PartyWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;

class PartyInviteWindow : public PartyWindow {
public:
    static constexpr const char* ICON_PATH = "img/Party";

    // Null without a party, without a window controller or when refused.
    static PartyInviteWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party, std::function<void()> onApply);

    std::string ClassName() const override { return "PartyInviteWindow"; }

    void Init(const std::shared_ptr<UserStoryOfferParty>& party, std::function<void()> onApply);
    // Rejects the close promise, so that the caller tells acceptance from a plain close, closes, then moves on.
    void Apply();
    int PartyId() const;

    engine::Handle<engine::Image> Icon;
    engine::Handle<ButtonText> goToButton;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;

    // The title, text and picture of the party's id; the end timer shares them.
    static void DrawParty(int partyId, const std::string& descKey, const engine::Handle<engine::Text>& title,
        const engine::Handle<engine::Text>& desc, const engine::Handle<engine::Image>& icon);

protected:
    void OnAwake() override;

    std::function<void()> _onApply;
};
