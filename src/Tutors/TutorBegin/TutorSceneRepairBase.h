#pragma once
// A scene in which the player repairs a broken building: a thought over the
// character, the hand on the building, then the finger on the repair tool of
// its panel; the building's update completes the scene.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

#include <string>

class UiPanelBase;
class UserMapObject;


class TutorSceneRepairBase : public TutorSceneBase {
public:
    TutorSceneRepairBase(MapObject* mapObject, std::string bubbleThoughtsText, TutorBegin& tutorBegin, std::string logClick,
        std::string logRepair);

    engine::Promise<void> Prepare() override { return engine::Promise<void>::Resolved(); }
    engine::Promise<void> Free() override;

    MapObject* Building() const { return mapObject.Get(); }

protected:
    // Release input, the thought, the hand on the building, then the handlers.
    virtual void ProcessTutor();
    // Registers the panel and update handlers.
    void AddRepairHandlers();
    virtual void OnMapObjectUpdate(const UserMapObject& updated);
    virtual void OnOpenPanel(UiPanelBase* panel);
    virtual void OnClosePanel(UiPanelBase* panel);

    std::string bubbleThoughtsText;
    engine::Handle<MapObject> mapObject;
    std::string logClick;
    std::string logRepair;

private:
    void RemoveRepairHandlers();

    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
    bool _listensUpdates = false;
};
