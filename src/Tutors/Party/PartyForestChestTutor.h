#pragma once
// The party forest tutorial's last step: a hand on the paging button that
// reaches the keys view, then a line and a hand on the first chest's start
// button; its press starts the chest and gives the window back.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BasicButton;
class LineTutorWindow;
class PartyForestStartTutor;
class PartyForestWindow;

class PartyForestChestTutor : public ComplexTutorStep {
public:
    static constexpr const char* LINE = "pforest_tut_keys";

    explicit PartyForestChestTutor(PartyForestStartTutor& tutor);

    engine::Promise<void> Run() override;

    // The button that reaches the keys view in one press: none in the keys view.
    static BasicButton* KeysButton(PartyForestWindow& window);

protected:
    void Dispose() override;

private:
    PartyForestStartTutor& Forest() const;
    engine::Promise<void> GoToKeys(PartyForestWindow& window);
    engine::Promise<void> PointAtFirstChest(PartyForestWindow& window);
    void CloseLine();

    engine::Handle<LineTutorWindow> _lineWindow;
    engine::Disposable _pagingClick;
    engine::Disposable _chestClick;
    AliveGuard _alive;
};
