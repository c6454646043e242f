#pragma once
// The notice that the academy opens, shown at the end of the zoo event: its
// go button closes every window. The zoo offer waits for its close.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BasicButton;

class Meta2AcademyOpeningWindow : public AbstractWindow {
public:
    static constexpr const char* CLOSE_TAG = "Meta2AcademyOpeningWindow";

    // Opens over the other windows, none minimised; null when refused.
    static Meta2AcademyOpeningWindow* Of();

    void Init();

    engine::Handle<BasicButton> buttonGo;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Disposable _goClick;
};
