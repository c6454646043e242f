#pragma once
// The newspaper's news column: the day's article with its title, picture and date.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class UserNewspaper;

class NewspaperNews : public engine::Component {
public:
    // The column on that node, made once; null without the node.
    static NewspaperNews* On(engine::GameObject* node);

    void Init(const UserNewspaper& userNewspaper);
    void SetDate(const UserNewspaper& userNewspaper);
    // The calendar date of `seconds` after the epoch, in UTC, in the short date form.
    static std::string ShortDate(std::int64_t seconds);
    // A calendar date in the short date form of the game's language.
    static std::string ShortDate(const std::tm& parts);

    engine::Handle<engine::Text> article;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> date;
    engine::Handle<engine::Text> header;
    engine::Handle<engine::Image> image;
};
