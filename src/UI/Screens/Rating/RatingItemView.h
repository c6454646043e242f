#pragma once
// One row of the rating windows: the player's avatar and name, the place and
// the score, a background tinted for the current player and, where the
// layout has one, a button that visits the row's player.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class RatingWindow;
class UserRating;
class UserView;

class RatingItemView : public engine::Component {
public:
    // The row on that node, made once with the node's children as its parts; null without the node.
    static RatingItemView* On(engine::GameObject* node);

    ~RatingItemView() override { _goToUser.Dispose(); }

    void Init(std::shared_ptr<UserRating> userRating);
    // A tap closes the window and visits the row's player; a row has one such handler at most.
    void SetOnGoToUserButton(RatingWindow& ratingWindow);
    void ResetOnGoToUserButton();

    engine::Handle<engine::Text> userPlace;
    engine::Handle<engine::Text> userScore;
    engine::Handle<engine::Image> back;
    engine::Handle<BasicButton> toUserButton;
    engine::Handle<UserView> userView;
    std::shared_ptr<UserRating> User;

private:
    engine::Disposable _goToUser;
};
