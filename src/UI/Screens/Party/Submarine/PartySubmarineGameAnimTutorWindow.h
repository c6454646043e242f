#pragma once
// The animated tutorial of the party run: the plain run's tutorial under the
// party's own template; its "closeButton" closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"

#include <string>

class PartySubmarineGameAnimTutorWindow : public AbstractWindow {
public:
    // Opens over the others without minimising the top one; null when refused.
    static PartySubmarineGameAnimTutorWindow* Of();

    std::string ClassName() const override { return "PartySubmarineGameAnimTutorWindow"; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _clicks;
};
