#pragma once
// The friend who helped with a box: their first name and avatar.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class UserData;

class TrainFriendItem : public engine::Component {
public:
    void SetUser(const UserData& user);
    void Show();
    void Hide();

    // Set on the template.
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Image> avatar;
};
