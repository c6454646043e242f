#pragma once
// Step 11: the first contract of the mill's panel dragged into two of its
// slots. The scene completes as soon as two slots run, with the panel open
// or not. Its twin for the diamond speed-up also keeps the running slot's
// speed-up locked.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <cstdint>

class DragItemContract;
class ProductionView;
class UiPanelBase;

class TutorScene11 : public TutorSceneBase {
public:
    static constexpr IsoCell playerTargetPos{16, 67};

    explicit TutorScene11(TutorBegin& tutorBegin) : TutorScene11(tutorBegin, false) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    TutorScene11(TutorBegin& tutorBegin, bool diamond) : TutorSceneBase(tutorBegin), _diamond(diamond) {}
    void ProcessTutor();
    void OnEveryUpdate();
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);

private:
    void ShowFingerAfterOpen(const engine::Handle<ProductionView>& opened);
    // The locks every count change renews: the boost and (diamond) the slot's speed-up locked, buy-more hidden.
    void LockSpeedups(ProductionView& panel) const;
    int RunningSlots() const;

    engine::Handle<MapObjectProduction> mapObjectProductionMill;
    std::int32_t draggedItems = 0;
    engine::Handle<ProductionView> currentPanel;
    engine::Disposable everyUpdateSubscribe;
    engine::Vector3 defaultDragPosition{};
    bool _diamond;
};
