#pragma once
// The party bar: the kitchen window for drinks, with two tutorials of its
// own. The first points at a missing ingredient and at the hint's button that
// leads to where it is found; the second is the kitchen tutorial with another
// first line.

#include "UI/Screens/Party/PartyKitchenWindow.h"

#include "engine/core/Disposable.h"

#include <string>

class PartyDrinkWindow : public PartyKitchenWindow {
public:
    // Null when there is no window controller or the window is refused. None preselects no item.
    static PartyDrinkWindow* Of(const Item* item);

    std::string ClassName() const override { return "PartyDrinkWindow"; }
    GuestTask::TaskType TaskType() const override { return GuestTask::Coctail; }
    std::vector<Dish> Items() const override { return ItemsOfType("party_drink"); }
    std::string FabricName() const override { return "drink"; }
    std::string BubbleTextCanNotCook() const override;
    // Rejected at once when no ingredient of the selected drink is missing.
    engine::Promise<void> ShowTutor() override;
    engine::Promise<void> ShowTutor2();

protected:
    void OnDestroy() override;

private:
    // Points at the ingredient copy and waits, frame by frame, for its hint.
    void WaitForHint(engine::Promise<void> done);
    void FollowHint(TextHintBtnBubble& hint, engine::Promise<void> done);

    engine::Handle<engine::GameObject> _tutorReagent;
    engine::Disposable _hintCheck;
    engine::Disposable _hintFollow;
    engine::Disposable _hintButton;
};
