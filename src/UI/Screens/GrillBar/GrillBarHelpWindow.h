#pragma once
// The grill bar's help: one text, opened over the grill bar window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

class GrillBarHelpWindow : public AbstractWindow {
public:
    // The window it is opened from stays as it is; null when refused.
    static GrillBarHelpWindow* Of(AbstractWindow* openedFrom);

    std::string ClassName() const override { return "GrillBarHelpWindow"; }

    void Init();
    void Close() override;

    engine::Handle<engine::Text> desc;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _subscriptions;
};
