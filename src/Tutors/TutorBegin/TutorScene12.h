#pragma once
// Step 12: the mill's running production sped up with the panel's boost; the
// twin for the diamond speed-up has the running slot's own speed-up clicked
// and keeps the boost locked. A panel still open from step 11 is taken up at once.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class ProductionView;
class UiPanelBase;

class TutorScene12 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_speedup_production";
    static constexpr IsoCell playerTargetPos{16, 67};

    explicit TutorScene12(TutorBegin& tutorBegin) : TutorScene12(tutorBegin, false) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    TutorScene12(TutorBegin& tutorBegin, bool diamond) : TutorSceneBase(tutorBegin), _diamond(diamond) {}
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);
    void OnSpeedupClick();

private:
    void ProcessTutor();
    // The button whose click completes the scene: the boost, or (diamond) the running slot's speed-up.
    BasicButton* SpeedupTarget(const ProductionView& panel) const;
    void SetFirstContractEnabled(ProductionView& panel, bool enabled) const;
    void HookSpeedup(BasicButton* target);
    void UnhookSpeedupLater();

    engine::Handle<MapObjectProduction> mapObjectProductionMill;
    engine::Handle<ProductionView> currentPanel;
    bool _diamond;
    engine::Handle<BasicButton> _speedupTarget;
    engine::Disposable _speedupClick;
};
