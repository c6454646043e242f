#pragma once
// The first estate's quest carousel: one card per quest to show, swiped one
// card at a time, the centred quest's title and its build timer above. The
// centred card opens the skin selector of the quest's object or, while that
// object is being built, speeds the build up. One copy at most; it waits for
// every window and cut scene to end before it opens.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Text;
} // namespace engine
class EstateLevelSlider;
class EstateQuestsScreenItem;
class UserQuestLocation;
class WindowsController;

class EstateQuestsScreen : public AbstractWindow {
public:
    using QuestsList = std::vector<std::shared_ptr<UserQuestLocation>>;

    static constexpr const char* ITEM_TEMPLATE = "Windows/EstateQuestsScreenItem";
    static constexpr const char* NO_TITLE = "No title";
    // World units from the carousel's centre at which a card has faded out.
    static constexpr float FADE_DISTANCE = 3.0f;

    // Set from the moment Of commits to opening until the screen closes or is destroyed.
    static inline bool IsActive = false;
    // The last Of's wait for a free screen and the opening after it.
    static inline std::optional<engine::Promise<void>> waitForAvailable;

    // Opens later, once no window is open and no cut scene runs, or not at all:
    // never a second copy, never without quests.
    static void Of();
    static void Of(WindowsController& windows);
    // The current map's quests to show, by their order.
    static QuestsList GetQuestsList();
    // Resolved when no cut scene runs on the map and no window is open.
    static engine::Promise<void> WaitForAvailable(WindowsController& windows);

    std::string ClassName() const override { return "EstateQuestsScreen"; }

    void Init(const QuestsList& quests);
    void OnItemsScrolled();
    // A side card scrolls to the centre; the centred one acts and closes the screen.
    void ItemClicked(EstateQuestsScreenItem& item);
    void Close() override;
    // The HUD's first estate experience bar; null without a HUD.
    static EstateLevelSlider* LevelSlider();
    // The card's fade at a distance from the carousel's centre, in world units.
    static float CardAlpha(float distance);

    engine::Handle<engine::Text> TitleText;
    engine::Handle<engine::PageScroller> Carousel;
    engine::Handle<engine::GameObject> Timer;
    engine::Handle<engine::Text> TimerText;
    std::vector<EstateQuestsScreenItem*> Items;
    EstateQuestsScreenItem* CurrentItem = nullptr;

    ~EstateQuestsScreen() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    int IndexOf(const EstateQuestsScreenItem& item) const;

    engine::Disposable _mapChange;
    engine::Disposable _scrolled;
};
