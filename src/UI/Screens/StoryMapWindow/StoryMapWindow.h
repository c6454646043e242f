#pragma once
// The map of the story: one page per chapter with its island pins, a row of
// event buttons, the chapter's title, page arrows and the way home. From it
// the player travels to an island, an event or the home farm. Closing stays
// locked until the stories that ran out of time are auto-completed and half a
// second has passed; then the event buttons appear one after another.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Text;
} // namespace engine
class BasicButton;
class StoryMapButtonSpecial;
class StoryMapChaptersPanelListItem;
class StoryMapEventButton;
class StoryMapPipka;
class UserStory;

class StoryMapWindow : public AbstractWindow {
public:
    static constexpr float SHOW_DELAY = 0.5f;
    static constexpr float EVENT_SHOW_STEP = 0.25f;
    static constexpr float EVENT_SPACING = 16.0f;
    static constexpr float SCROLL_HAND_TIME = 10.0f;
    static constexpr int FAKE_ZOO_ANIMAL_TYPE = 1;
    static constexpr const char* EVENT_BUTTON_TEMPLATE = "Windows/StoryMapEventButton";
    // A long press on an event button shows its title: the hint's offset and
    // the real-time delays after which the button stops and again takes touches.
    static constexpr const char* TITLE_HINT = "ItemProductionHint";
    static constexpr float TITLE_HINT_OFFSET_X = 1.4f;
    static constexpr float TITLE_HINT_OFFSET_Y = 1.0f;
    static constexpr float TITLE_HINT_UNTOUCH_DELAY = 0.3f;
    static constexpr float TITLE_HINT_RETOUCH_DELAY = 0.1f;

    // Every other window closed first; none when refused. No story: where the player stands.
    static StoryMapWindow* Of(UserStory* curUserStory, bool needHand);
    static StoryMapWindow* Of(int mapId, bool needHand);

    engine::Handle<engine::Text> title;
    engine::Handle<engine::PageScroller> Carousel;
    engine::Handle<BasicButton> btnNext;
    engine::Handle<BasicButton> btnPrev;
    engine::Handle<StoryMapButtonSpecial> homeMapButton;
    engine::Handle<engine::GameObject> eventContainer;
    std::optional<engine::Template> eventTemplate;
    // Tutorials switch them on to block closing.
    engine::Handle<engine::GameObject> BackCloserBlock;
    engine::Handle<engine::GameObject> CloseButtonBlock;
    // Called once, on the next accepted pin click (tutorials set it).
    std::function<void()> IslandClickCallback;

    void Init(UserStory* curUserStory, bool hand);
    void ShowTutorHand(UserStory* userStory, float time);
    void RemoveTutorHands();
    void SetOnTutorClick(std::function<void()> action) { IslandClickCallback = std::move(action); }

    void OnPipkaClick(StoryMapPipka& pin);
    void OnEventClick(UserStory& story);
    void OnFakeClick();
    void OnHomeClick();
    void OnEventTimeOut();
    void OnPipkaTimeOut();

    void DrawEvents();
    void ShowEvents();
    engine::Promise<void> ScrollToCurrent();
    void OnPageSelected(int page);
    void OnScrollStart() { RemoveTutorHands(); }
    void OnTimer();

    UserStory* NeedUserStory() const { return needUserStory; }
    const std::vector<engine::Handle<StoryMapEventButton>>& EventButtons() const { return storyMapEventButtons; }
    const std::vector<engine::Handle<StoryMapChaptersPanelListItem>>& ChapterItems() const { return _items; }
    engine::Promise<void> DrawPromise() const { return drawPromise; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void FillChapters();
    StoryMapPipka* FindPin(const UserStory* story) const;
    StoryMapEventButton* FindEventButton(const UserStory* story) const;
    void EnterEvent(int areaId);
    void AttachTitleHint(StoryMapEventButton& event);

    std::vector<engine::Handle<StoryMapEventButton>> storyMapEventButtons;
    std::vector<engine::Handle<StoryMapChaptersPanelListItem>> _items;
    UserStory* needUserStory = nullptr;
    bool needHand = false;
    engine::Promise<void> showPromise;
    engine::Promise<void> drawEventsPromise;
    engine::Promise<void> drawPromise;
    engine::Promise<void> scrollPromise;
    // A button that ran out while the buttons were being built reports on the next tick.
    bool _drawingEvents = false;
    bool _eventTimeOutPending = false;
    engine::CompositeDisposable _subscriptions;
    engine::CompositeDisposable _titleHints;
};
