#pragma once
// The party submarine's tutorial in ten stages, each a bit of one saved
// number, stored as soon as its stage ends, so an interrupted tutorial goes on
// with the stages still open. The lobby's stages (the launch, then the upgrade
// and the fuel) and the run's (the animated tutorial, the battery counter and
// the first item of each kind) wait for their windows; item texts come one
// after another, never together.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"
#include "Tutors/Events/SubmarineTutorLift.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class AbstractWindow;
class BasicButton;
class PartySubmarineGameWindow;
class PartySubmarineWindow;
class SubmarineGameItem;
class UserPartySubmarine;

namespace engine {
class Transform;
} // namespace engine

class PartySubmarineTutor : public AbstractTutor {
public:
    static constexpr std::string_view KEY = "party_sub_tut";
    static constexpr const char* HEAD = "head_party_host";

    enum PartySubmarineTutors {
        LaunchTutor = 0,
        EnergyTutor = 1,
        BatteryTutor = 2,
        IngredientTutor = 3,
        ToolsTutor = 4,
        BoostTutor = 5,
        FlowTutor = 6,
        UpgradeTutor = 7,
        FuelTutor = 8,
        AnimTutor = 9,
    };
    static constexpr int TUTORS_COUNT = 10;

    using TutorAlign = LineTutorWindow::TutorAlign;
    using ItemKind = bool (*)(std::string_view);

    PartySubmarineTutor();
    ~PartySubmarineTutor() override;
    std::string ToString() const override { return "PartySubmarineTutor"; }

    // The stored stage bits; 0 without a player or the key.
    static int State();
    // The stage's bit is set.
    static bool WasTutor(int tutor);
    // Some stage is still open.
    static bool TutorsLeft();
    static bool NeedTutor() { return TutorsLeft(); }
    // The party's submarine; none outside a Hawaii party.
    static std::shared_ptr<UserPartySubmarine> GetSubmarine();

    // Stores the stage's bit and sends it at once; the last one ends the tutorial.
    void SaveTutor(int tutor);
    // Closes the hand and ends unsaved: the key holds the stage bits alone.
    void AfterAll();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    static LineTutorWindow* ShowLineTutorWindow(TutorAlign align, std::string_view key, std::function<void()> onClose,
        std::optional<float> alpha, bool needTapToCont);
    // A hand under `parent` tapping at the target's edge: `rotate` from
    // below, `turn` (degrees anticlockwise) from beside.
    void CreateHand(engine::Transform* parent, engine::Transform& target, bool rotate, float turn = 0.0f);
    // A hand under `parent` at that world position, for a target that does not stay.
    void CreateHand(engine::Transform* parent, engine::Vector3 position, bool rotate);
    void MakeHand(engine::Transform* parent, std::function<void(::TutorHand&)> place);
    void CloseHand();
    // A click on the button closes the text while it is open.
    static void CloseTextOnClick(BasicButton& button, LineTutorWindow& text, bool once);

    void OnWindowOpen(AbstractWindow* win);
    void OnSubmarineMainWindowShow(PartySubmarineWindow& win);
    void OnSubmarineGameWindowShow(PartySubmarineGameWindow& win);
    void StartLaunchTutor(PartySubmarineWindow& win);
    void StartUpgradeTutor(PartySubmarineWindow& win);
    void ShowUpgradeText(PartySubmarineWindow& win);
    void OnUpgradePanelOpen(PartySubmarineWindow& win, const std::shared_ptr<UserPartySubmarine>& submarine);
    void StartFuelTutor(PartySubmarineWindow& win);
    void ShowFuelText(PartySubmarineWindow& win);
    void StartAnimTutor();
    void StartEnergyTutor(PartySubmarineGameWindow& win);
    void ShowEnergyText(PartySubmarineGameWindow& win);
    std::function<void(SubmarineGameItem&)> OnItemCollect(
        PartySubmarineGameWindow& win, ItemKind checkItem, TutorAlign align, std::string key, int tutor);
    void ShowItemText(PartySubmarineGameWindow& win, const engine::Handle<SubmarineGameItem>& item, TutorAlign align,
        const std::string& key, int tutor, engine::Promise<void> shown);

    // Callbacks held by windows do nothing once the tutorial is gone.
    template <class F>
    auto Guard(F action) const
    {
        return _alive.Wrap([this, action = std::move(action)](auto&&... arguments) mutable {
            if (!Disposed) {
                action(std::forward<decltype(arguments)>(arguments)...);
            }
        });
    }

    engine::Handle<PartySubmarineWindow> _mainWindow;
    // The tail of the queue of item texts.
    engine::Promise<void> _currentTutor = engine::Promise<void>::Resolved();
    // Shared with the texts' close actions, which give the lifted elements
    // back even when the tutorial has been disposed in the meantime.
    std::shared_ptr<SubmarineTutorLift> _launchLift = std::make_shared<SubmarineTutorLift>();
    std::shared_ptr<SubmarineTutorLift> _upgradeLift = std::make_shared<SubmarineTutorLift>();
    std::shared_ptr<SubmarineTutorLift> _fuelLift = std::make_shared<SubmarineTutorLift>();
    std::shared_ptr<SubmarineTutorLift> _energyLift = std::make_shared<SubmarineTutorLift>();
    engine::Disposable _windowOpen;
    engine::Disposable _elementUpgrade;
    AliveGuard _alive;
};
