#pragma once
// The frame of scenes 3 and 4: every field of the farm is to be harvested, or
// planted, once. The hand points at a field still to do (again after 1 s idle
// outside a panel), the finger shows the drag inside the field's panel, and
// the scene completes once every field is done and the tool is let go.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>
#include <vector>

class Contract;
class DragItem;
class MapObjectField;
class PlantingPanel;
class UiPanelBase;
class UserMapObjectSlot;

class TutorSceneFieldsBase : public TutorSceneBase {
public:
    static constexpr float HAND_RETRY_TIME = 1.0f;

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

    int Done() const { return _done; }

protected:
    struct Texts {
        std::string bubble;
        std::string panelLog;
        std::string fieldLog;
        std::string debugLog;
        IsoCell cameraTarget;
    };
    TutorSceneFieldsBase(TutorBegin& tutorBegin, Texts texts) : TutorSceneBase(tutorBegin), _texts(std::move(texts)) {}

    virtual void ProcessTutor();
    virtual void OnOpenPanel(UiPanelBase* panel);
    virtual void OnClosePanel(UiPanelBase* panel);
    virtual void OnUpdateSubscribe();
    // The slot of the field whose contract the scene watches; null when it has none.
    virtual std::shared_ptr<UserMapObjectSlot> WatchedSlot(MapObjectField& field) const = 0;
    // The watched contract now shows the field done.
    virtual bool IsFieldDone(const std::shared_ptr<const Contract>& contract) const = 0;
    // Stores the panel's drag item and points the finger at its drag.
    virtual void PointInPanel(PlantingPanel& panel) = 0;
    virtual void OnAllDone() = 0;
    // Points the hand at the last field that is still to do.
    void CreateHandAboveField();
    // Completes once the drag item is let go (at once without one).
    void CompleteOnRelease();

    std::vector<engine::Handle<MapObjectField>> mapObjectFields;
    engine::Handle<DragItem> dragItem;
    bool panelOpened = false;
    float timer = 0.0f;

private:
    void WatchField(MapObjectField& field);

    Texts _texts;
    int _done = 0;
    int _prevDone = 0;
    bool _completing = false;
    engine::CompositeDisposable disposables;
    engine::Disposable everyUpdateSubscribe;
    engine::Disposable draggingSubscribe;
    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
};
