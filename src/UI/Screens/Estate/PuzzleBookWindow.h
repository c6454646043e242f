#pragma once
// The estate's puzzle book: a bookmark per room and spreads of two of the
// room's bubbles, each with the picture its next skin is paid with. A
// complete picture's skin is taken from the book; the book remembers the room
// and the page per room shown last for the life of the process, leads to the
// treasury from a cup and to its help from the help button or a picture.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class BubbleGroupControllerComponent;
class ButtonTextIcon;
class EntityEstateLevel;
class EstateGroupBubble;
class MapObjectEstateBubbleComponent;
class PuzzleBookBookmark;
class PuzzleBookBookmarks;
class PuzzleProgressView;
class SingleSwiper;
class UserEstate2Battlepass;
class UserMapEstateEventsComponent;
class UserMapLevelComponent;
class WaitLevelTask;
class WindowsController;

class PuzzleBookWindow : public AbstractWindow {
public:
    static constexpr const char* PROGRESS_VIEW_TEMPLATE = "Windows/Estate/PuzzleProgressView";
    static constexpr const char* DIALOGUE_KEY = "collect_puzzle_for_open";
    static constexpr const char* DIALOGUE_ICON = "dvoreckiy_normal";
    static constexpr const char* DIALOGUE_NAME = "dvoreckiy";

    // Over the current window, which is minimised; null when there is no
    // window controller or the window is refused. With a bubble the book opens
    // at its page and the butler says which picture it waits for.
    static PuzzleBookWindow* Of(MapObjectEstateBubbleComponent* bubble = nullptr);
    static PuzzleBookWindow* Of(WindowsController& windows, MapObjectEstateBubbleComponent* bubble);

    // The room shown last; -1 until the book first opens on an estate.
    static inline int LastActiveBookmark = -1;
    // The page shown last per room.
    static inline std::map<int, int> _lastActivePage;

    std::string ClassName() const override { return "PuzzleBookWindow"; }
    void Init(MapObjectEstateBubbleComponent* bubble);
    // Nothing while the window may not close; else stops following new buyable bubbles.
    void Close() override;

    // The current room's page; a room never shown starts at 0.
    int Page() const;
    void SetPage(int page) const { SetPage(LastActiveBookmark, page); }
    static void SetPage(int bmId, int pageId) { _lastActivePage[bmId] = pageId; }

    // The room's distinct group bubbles in task order.
    std::vector<EstateGroupBubble*> GroupBubblesOf(int room);
    // (room, page) of the group bubble; page 0 for one that is on no task.
    std::pair<int, int> GetPageFromBubble(EstateGroupBubble& groupBubble);
    void PagesOnBmsCalculate();
    // Stores the page of the bubble, or of the first buyable one, and selects its room.
    void PageCalculate(MapObjectEstateBubbleComponent* bubble = nullptr);
    void ShowByPage(int page);
    void CheckToShowRewardBtns();
    bool IsLockByTakeReward() const;

    void OnBookmarkClick(int roomId);
    bool CanClickOnBookmark() const { return !IsLockByTakeReward(); }
    void OnLeftClick();
    void OnRightClick();
    void OnPuzzleClick();
    void OnCupClick();
    void ShowDialogueForBubble(MapObjectEstateBubbleComponent* bubble);
    void OnTakeRewardClick(ButtonTextIcon* takeBtn, EstateGroupBubble* groupBubble, std::shared_ptr<EntityEstateLevel> level);

    engine::Handle<PuzzleProgressView> _puzzleView1;
    engine::Handle<PuzzleProgressView> _puzzleView2;
    engine::Handle<engine::Text> _pageText;
    BasicButton* _buttonLeft = nullptr;
    BasicButton* _buttonRight = nullptr;
    BasicButton* _helpButton = nullptr;
    std::unique_ptr<PuzzleBookBookmarks> Bookmarks;
    bool _canClickToLeft = false;
    bool _canClickToRight = false;
    bool _needTutorHand = false;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    BubbleGroupControllerComponent* BubbleGroup() const;
    UserMapEstateEventsComponent* EventController() const;
    static UserEstate2Battlepass* Battlepass();
    int LastOpenedRegion() const;
    const std::vector<std::shared_ptr<WaitLevelTask>>& GetTasks() const;
    // The first task, in task order, that the view's next skin fulfils.
    std::shared_ptr<WaitLevelTask> TaskOfView(const PuzzleProgressView& view) const;
    PuzzleProgressView* MakeView(const char* node);
    void SwipeInit();
    void AddListeners();
    void InitAsTutor();
    void ShowThresholdIfReward();
    void SetLevelAndRunCutscene(EstateGroupBubble& groupBubble, const EntityEstateLevel& level);
    void OpenEditorAndChangeLevel(
        EstateGroupBubble& groupBubble, const std::shared_ptr<EntityEstateLevel>& level, WindowsController* windows);
    WindowsController* OwnWindows() const;

    std::vector<PuzzleBookBookmark*> _bookmarkList;
    engine::Disposable _newBubbleListener;
    bool _listenersAdded = false;
};
