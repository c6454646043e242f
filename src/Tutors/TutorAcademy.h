#pragma once
// The academy tutorial: six pages of the academy tutorial window, over the
// map, then the academy window, then its upgrade window, inside the map's cut
// scene "academy". It is recorded as shown after the fourth page. The start
// check registers it; the event offer that opens the academy may start it
// unregistered, so its own end also ends the cut scene.

#include "Tutors/ITutor.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AcademyUpgradeWindow;
class AcademyWindow;

class TutorAcademy : public ITutor, public std::enable_shared_from_this<TutorAcademy> {
public:
    static constexpr const char* CUT_SCENE_NAME = "academy";
    static constexpr const char* START_TAG = "TutorAcademy Start";
    static constexpr int START_FRAMES = 5;
    static constexpr int LAST_STEP = 5;
    // The page shown, 0 to 5; the academy tutorial window reads it.
    static inline int Step = 0;

    void Start() override;
    // Ends the cut scene.
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorAcademy"; }

    // Shows the page of Step and goes on from there.
    void Check();

private:
    static engine::Promise<void> WaitForWindows();
    // The page over the windows remembered, then `next` once it has closed.
    void ShowPage(AcademyWindow* window, AcademyUpgradeWindow* upgradeWindow, std::function<void()> next);
    void Next(int step);
    void End();
    void EndCutScene();

    engine::Handle<AcademyWindow> academyWindow;
    engine::Handle<AcademyUpgradeWindow> academyUpgradeWindow;
    std::optional<engine::Promise<void>> _tutorDeferred;
    AliveGuard _alive;
};
