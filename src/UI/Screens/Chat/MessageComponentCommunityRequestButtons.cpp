/*
 * Labels the three buttons and ties each to its action; calling Init again replaces the earlier
 * actions.
 */
#include "UI/Screens/Chat/MessageComponentCommunityRequestButtons.h"

#include "UI/ControlElements/ButtonText.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"

#include <utility>

void MessageComponentCommunityRequestButtons::Init(Action onAccept, Action onDeny, Action onVisit)
{
    // Without this a second Init would leave the old handlers running beside the new ones. The
    // container must stay usable, as wire adds to it right after.
    _clicks.Clear();
    const auto wire = [this](const engine::Handle<ButtonText>& button, const char* key, Action action) {
        if (ButtonText* shown = button.Get()) {
            shown->SetText(Utils::Localize(key));
            _clicks.Add(shown->onClick().Subscribe([action = std::move(action)](engine::Unit) {
                // An empty action leaves its button labelled but without effect.
                if (action) {
                    action();
                }
            }));
        }
    };
    wire(btnDeny, "community_request_deny", std::move(onDeny));
    wire(btnVisit, "community_request_visit", std::move(onVisit));
    wire(btnAccept, "community_request_accept", std::move(onAccept));
}
