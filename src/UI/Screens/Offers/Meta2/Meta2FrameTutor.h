#pragma once
// A few illustrated pages explaining an event: a portrait, a speech bubble with
// a text and an optional picture, page markers, previous and next buttons and
// horizontal swipes. The template holds the pages (node "pages", one child per
// page: the text "Text" with its key, and the nodes "PersIcon" and "ImagePath"
// whose only child is named after the portrait or the picture); the frame tutors of
// the later events derive from it and bring only their own template.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
struct Sprite;
class Text;
} // namespace engine
class BasicButton;
class GestureController;
class GestureEventArgs;
class WindowsController;

class Meta2FrameTutor : public AbstractWindow {
public:
    static constexpr const char* PERS_FOLDER = "img/dialog_perses/";
    static constexpr float SWIPE_THRESHOLD = 20;
    static constexpr const char* PERS_KIND = "dialog_pers";

    struct Page {
        std::string Text;
        std::string PersIcon;
        std::string ImagePath;
        engine::Handle<engine::Image> PageMarker;
    };

    // What a portrait of the folder without art shows: a tile with the character's name.
    static engine::Sprite PersStandIn(const std::string& persIcon);

    // Resolved when the window closes; at once when no window opens.
    static engine::Promise<void> Of();
    static engine::Promise<void> Of(WindowsController& windows);

    // Out of line, with the destructor: the gesture controller is only declared here.
    Meta2FrameTutor();
    ~Meta2FrameTutor() override;

    void Init();
    void CreatePageMarkers();
    void ChangePage(int direction);
    void PlaySoundClickNavi();
    virtual void SwitchPage();
    void ShowPage(const Page& page);
    void OnSwipe(const GestureEventArgs& args);

    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Image> bubbleImage;
    engine::Handle<engine::Text> bubbleText;
    engine::Handle<engine::Image> pageMarkerTemplate;
    // The markers have no art yet: the shown page's marker is lit.
    engine::Color pageActive{0.95f, 0.7f, 0.2f, 1};
    engine::Color pageDisactive{0.6f, 0.55f, 0.45f, 1};
    engine::Handle<BasicButton> prevPageButton;
    engine::Handle<BasicButton> nextPageButton;
    std::vector<Page> pages;
    int currentPage = 0;
    std::optional<std::string> lastPers;

protected:
    // The close promise of a frame tutor just opened; resolved when none opened.
    static engine::Promise<void> Closing(const Meta2FrameTutor* window);

    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    std::unique_ptr<GestureController> _gestureController;
    engine::CompositeDisposable _subscriptions;
};
