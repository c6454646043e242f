#pragma once
// The way to the grill bar: the camera on it, or the shop at it and a wait
// until it stands on the farm; a hand on it until the player taps it; then
// one line of its cook, with the window's own cook hidden under the line.

#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class AbstractWindow;
class GrillBarTutor;
class GrillBarWindow;

class GrillBarTutorStep1 : public ComplexTutorStep {
public:
    explicit GrillBarTutorStep1(GrillBarTutor& tutor);
    ~GrillBarTutorStep1() override;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    static engine::Promise<void> MoveToGrillBar();
    static void OpenShop();
    engine::Promise<void> WaitGrillBar();
    void AddTutorHandToGrillBar();
    static engine::Promise<void> WaitClickGrillBar();
    void RemoveTutorHandToGrillBar();
    void HidePovarFromWindow();
    void ShowPovarFromWindow();
    static engine::Promise<void> ShowGrillBarLine();
    void OnCurrentScreen(const engine::Handle<AbstractWindow>& window);
    void OnMapObjectUpdate(const MapEvents::UserMapObjectUpdate& event);
    void RemoveUpdateListener();

    engine::Handle<GrillBarWindow> _window;
    engine::Disposable _windowListener;
    engine::Promise<void> _grillBarPlaced;
    bool _listensUpdates = false;
    AliveGuard _alive;
};
