#pragma once
// One player of a mini-game event's rating list: the cup or the place, name,
// level, avatar and score. Each game's row changes only the cup picture and
// the score text. The player's own row wears the layout's `currentBack` colour,
// so they find themselves in a long list.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

class UserMiniGameDataBase;

namespace engine {
class Image;
class Text;
} // namespace engine

class MiniGameRatingItemClip : public engine::Component {
public:
    void Init(bool needCup, std::shared_ptr<UserMiniGameDataBase> user);
    void Draw();
    virtual std::string GetCup() const;
    virtual std::string GetScoreString() const;

    std::shared_ptr<UserMiniGameDataBase> User;

    engine::Handle<engine::Image> backImage;
    engine::Handle<engine::Image> cupImage;
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> distanceText;
    engine::Handle<engine::Text> placeText;
    engine::Handle<engine::Text> place2Text;
    std::optional<engine::Color> currentBack;

protected:
    int Place() const;

private:
    bool _needCup = false;
};
