#pragma once
// The view of a player: avatar with a loading indicator, level, name and
// notification marks, each part shown when the options ask for it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class Loader;
class UserData;

class UserView : public engine::Component {
public:
    enum class UserDisplayOptions { None = 0, Avatar = 1, Level = 2, Name = 4, Alarm = 8, All = 15 };

    static constexpr int FARM_ALARM = 0;
    static constexpr int ZOO_ALARM = 1;
    static constexpr int ESTATE_ALARM = 2;

    engine::Handle<engine::Text> userName;
    engine::Handle<engine::Text> userLevel;
    engine::Handle<engine::GameObject> userLevelGraphics;
    engine::Handle<engine::Image> avatar;
    engine::Handle<::Loader> loader;
    std::vector<engine::Handle<engine::Image>> alarms;
    std::shared_ptr<UserData> user;

    // Remembers the player (none is allowed) and fills the view.
    void Init(std::shared_ptr<UserData> player, UserDisplayOptions options = UserDisplayOptions::All);
    // Fills the view again from the remembered player with every option.
    void UserDataUpdated();

    static bool ContainsOption(UserDisplayOptions options, UserDisplayOptions option);

private:
    void Fill(const UserData* player, UserDisplayOptions options);
    void FillAvatar(const UserData* player, UserDisplayOptions options);
    void FillAlarms(const UserData* player, UserDisplayOptions options);
    static void ShowMark(const engine::Handle<engine::Image>& mark, bool shown);
};
