/*
 * Declares a window whose page state is a single zero-based index, limited by the number of dots
 * found in the layout. Of opens the window and passes the page to Init, and later turns run
 * through SetPage and ShowPage. The widget handles are filled by OnAwake, so the page methods need
 * it to have run first.
 */
#pragma once
// The airship fair's help book: six pages, turned by the arrows, by swipes
// and shown by page dots; pages 1 to 3 share one layout, pages 4 to 6 (the
// prizes of places 1 to 3) the other.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class GestureController;
class GestureEventArgs;
class WindowsController;

class AirshipHelpWindow : public AbstractWindow {
public:
    static constexpr const char* IMAGE_PREFIX = "img/airship/Tutorial_";
    static constexpr float ACTIVE_DOT = 40;
    static constexpr float INACTIVE_DOT = 35;
    static constexpr float SWIPE_THRESHOLD = 20;

    static AirshipHelpWindow* Of(int page);
    static AirshipHelpWindow* Of(WindowsController& windows, int page);

    // Defined in the .cpp, where GestureController is a complete type, as the unique_ptr member
    // needs for its deletion.
    ~AirshipHelpWindow() override;

    void Init(int page);
    // Takes a zero-based index and ignores one that has no dot.
    void SetPage(int newActive);
    void ChangePage(int direction);
    void ShowPage();
    void OnSwipe(const GestureEventArgs& arg);
    void PlaySoundClickNavi();
    std::string ClassName() const override { return "AirshipHelpWindow"; }

    int ActiveIndex() const { return activeIndex; }

    engine::Handle<engine::Image> pers;
    std::vector<engine::Handle<BasicButton>> navButtons;
    std::vector<engine::Handle<engine::Image>> pageButtons;
    // Index 0 is the layout of the first three pages and index 1 that of the rest; ShowPage hides
    // one before it shows the other.
    std::vector<engine::Handle<engine::GameObject>> contentList;
    engine::Handle<engine::Text> firstTitle;
    engine::Handle<engine::Text> secondTitle;
    engine::Handle<engine::Text> secondDesc;
    engine::Handle<engine::Image> firstImage;
    engine::Handle<engine::Image> secondImage;
    engine::Color activePageImage{0.95f, 0.7f, 0.2f, 1};
    engine::Color disactivePageImage{0.6f, 0.55f, 0.45f, 1};

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    int activeIndex = 0;
    std::unique_ptr<GestureController> _gestureController;
    engine::CompositeDisposable _subscriptions;
};
