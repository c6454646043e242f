#pragma once
// The first story island's tutorial: on island 1 of chapter 1, every opening
// of the quests screen points at the help button of the first unfinished
// task; the completion of task 32 ends it for good.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>

class AbstractWindow;
class QuestsScreen;
class UserMap;
class UserQuestsLocation;
class UserTaskLocation;

class StoryTutor : public AbstractTutor {
public:
    static constexpr const char* KEY = "st_tut";
    static constexpr int NeedChapter = 1;
    static constexpr int NeedIsland = 1;
    static constexpr int NeedTask = 32;

    // Starts at once unless a StoryTutor is live already or the tutorial was shown.
    StoryTutor();
    ~StoryTutor() override;

    static bool WasTutor();
    // Not shown, and the story's current island is island 1 of chapter 1.
    static bool NeedTutor();

    std::string ToString() const override { return "StoryTutor"; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    static bool IsNeedIsland();
    void OnMapLoad(const UserMap& map);
    void OnNeedIsland();
    void OnWindowOpen(AbstractWindow* window);
    void OnQuestsScreenOpen(QuestsScreen& screen);
    void OnTaskComplete(const UserTaskLocation& task);
    void AfterAll();

    std::shared_ptr<UserQuestsLocation> _quests;
    engine::Disposable _mapLoad;
    engine::Disposable _windowOpen;
    engine::Disposable _taskComplete;
    AliveGuard _alive;
};
