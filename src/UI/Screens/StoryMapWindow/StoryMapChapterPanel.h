#pragma once
// One chapter's page of the story map: its background picture, one pin and
// one title place per island of the chapter, in island order (pin i and title
// place i belong to island i + 1).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Template;
} // namespace engine
class StoryMapPipka;
class StoryMapWindow;
class UserStoryChapter;

class StoryMapChapterPanel : public engine::Component {
public:
    engine::Handle<engine::Image> back;
    std::vector<engine::Handle<StoryMapPipka>> buttons;
    std::vector<engine::Handle<engine::RectTransform>> textPlaces;

    // The page's fields: "back", the children of "buttons" as pins and those of "textPlaces".
    static void Attach(engine::GameObject& page);

    // Pins and places beyond the chapter's islands are hidden and logged, as
    // are islands beyond the page's pins.
    void Init(const UserStoryChapter& chapter, const std::optional<engine::Template>& titleTemplate, StoryMapWindow* win);
    // Every pin's timer step; true when one reported.
    bool OnTimer();

private:
    void InitPins(const UserStoryChapter& chapter);
    void InitTitles(const UserStoryChapter& chapter, const std::optional<engine::Template>& titleTemplate);

    engine::Handle<StoryMapWindow> Win;
};
