#pragma once
// The first element upgrade: the upgrade button on the lobby once an element
// can be paid for, then that element's button in the upgrade window; any
// upgrade of the event's submarine stores the key.

#include "Tutors/Events/SubmarineEventTutor.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class SubmarineElementLevel;
class SubmarineMainWindow;
class SubmarineUpgradeWindow;
class UserOfferMiniGame;

class SubmarineUpgradeTutor : public SubmarineEventTutor {
public:
    static constexpr const char* KEY = "sub_upg_tut";

    SubmarineUpgradeTutor();
    ~SubmarineUpgradeTutor() override;
    std::string ToString() const override { return "SubmarineUpgradeTutor"; }

    static bool NeedTutor() { return SubmarineEventTutor::NeedTutor(KEY, {"sub_1_tut", "sub_2_tut"}); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWindowOpen(AbstractWindow* win) override;

private:
    void OnSubmarineMainWindowShow(SubmarineMainWindow& win);
    void OnSubmarineUpgradeWindowShow(SubmarineUpgradeWindow& win);
    void OnSubmarineUpgrade(UserOfferMiniGame* miniGame);

    std::shared_ptr<SubmarineElementLevel> _submarineElementLevel;
    engine::Handle<SubmarineUpgradeWindow> _submarineUpgradeWindow;
    engine::Disposable _elementUpgrade;
};
