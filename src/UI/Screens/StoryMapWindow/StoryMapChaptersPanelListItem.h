#pragma once
// One page of the story map's carousel: it loads the page template of the
// chapter it is handed and builds it once; handing it another chapter
// rebuilds it.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class StoryMapChapterPanel;
class StoryMapPipka;
class StoryMapWindow;
class UserStoryChapter;

class StoryMapChaptersPanelListItem : public ScrollItemViewContent {
public:
    static constexpr const char* TITLE_TEMPLATE = "Windows/StoryMapIslandTitle";

    // The island titles' text template.
    std::optional<engine::Template> titleTemplate;
    engine::Event<> OnDataCashed;
    engine::Handle<::StoryMapChapterPanel> StoryMapChapterPanel;

    void OnCreate(StoryMapWindow* win);
    // A UserStoryChapter; none, or the chapter already built, changes nothing.
    void SetData(const std::shared_ptr<void>& data) override;
    void SetChapter(const std::shared_ptr<UserStoryChapter>& chapter);
    // The page's pin timers; false without a page.
    bool OnTimer();
    // The page's pins; none without a page.
    const std::vector<engine::Handle<StoryMapPipka>>* Pipki() const;
    const UserStoryChapter* Chapter() const { return wasChapter.get(); }

protected:
    void OnDestroy() override;

private:
    void OnPageLoaded(const engine::Handle<engine::GameObject>& page, const std::shared_ptr<UserStoryChapter>& chapter);
    void DestroyPage();

    engine::Handle<StoryMapWindow> Win;
    std::shared_ptr<UserStoryChapter> wasChapter;
    engine::Handle<engine::GameObject> _page;
};
