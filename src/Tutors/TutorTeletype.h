#pragma once
// The teletype's tutorial: the player waits by the teletype beside the hammer
// worker; any window ends the thought, the teletype window ends the tutorial.

#include "Tutors/TutorBuildingVisit.h"

#include "engine/core/Disposable.h"

class TutorTeletype : public TutorBuildingVisit {
public:
    static constexpr IsoCell WORKER_CELL{-1, -1};

    std::string ToString() const override { return "TutorTeletype"; }

protected:
    const Visit& Row() const override;
    MapObject* FindBuilding(const MapHome& map) const override;
    bool WasShown() const override;
    void SaveShown() const override;
    bool IsEndingScreen(const AbstractWindow& screen) const override;
    // The teletype's views redraw before the player comes.
    void BeforePlayerPlaced() override;
    void AfterAlarmRequested(MapHome& map) override;
    engine::Vector3 CameraAnchor() const override;
    void OnAnyWindow() override { onCloseBubbleAction(); }
    void RemoveExtras(MapHome& map) override;

private:
    engine::Vector2 _workerOffset{-0.45f, 0.15f};
    engine::Disposable _workerClick;
};
