/*
 * Declares a component whose public Show methods each switch the whole view to one tab, with the
 * private helpers sharing the work between them. The public handles and pointers must be filled in
 * before a tab is shown; the code tests them for null and skips what is absent.
 */
#pragma once
// The party's global board in three tabs (all players, community, friends),
// each asked from the server when it is shown.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;

class PartyLeaderboardGlobalView : public engine::Component {
public:
    void ShowAllPlayersRating();
    void ShowCommunityRating();
    void ShowFriendsRating();
    void DrawGlobalRating(int ratingType);

    engine::Handle<engine::Text> _titleTextField;
    engine::GameObject* _leftPointer = nullptr;
    engine::Handle<ButtonText> _leftButton;
    engine::GameObject* _rightPointer = nullptr;
    engine::Handle<ButtonText> _rightButton;
    engine::GameObject* _positionGlobalRatingElementsHolder = nullptr;
    // Instantiated once per player in the reply; without it the loader is still hidden but no rows
    // are made.
    std::optional<engine::Template> slotTemplate;
    engine::Handle<engine::Text> _globalRatingDesc;
    engine::GameObject* loader = nullptr;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Tab = void (PartyLeaderboardGlobalView::*)();
    void ShowTab(const char* title, const char* leftText, Tab left, const char* rightText, Tab right, int ratingType);
    void Bind(const engine::Handle<ButtonText>& button, engine::GameObject* pointer, const char* text, Tab tab);
    void ShowNote(const char* key);

    // Holds the click subscriptions of the tab on show, and is emptied at each tab change and on
    // destruction.
    engine::CompositeDisposable _clicks;
};
