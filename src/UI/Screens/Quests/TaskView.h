#pragma once
// One task row of the quest details: icon, text, progress as done over
// needed, a done mark and a help button, refreshed every second. Help is asked
// once per row.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserTaskAbstract;

class TaskView : public engine::Component {
public:
    static constexpr const char* HELP_CLOSE_TAG = "TaskView GetHelp";
    static constexpr float REFRESH_SECONDS = 1.0f;

    // Binds the row's fields below the node by name.
    static TaskView& Attach(engine::GameObject& node);

    void Init(UserTaskAbstract& task);
    void Refresh();

    UserTaskAbstract* LastTask() const { return lastTask; }
    BasicButton* ButtonHelp() const { return buttonHelp.Get(); }

    engine::Handle<engine::Image> taskIcon;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::Text> textProgress;
    engine::Handle<engine::GameObject> readyIcon;
    engine::Handle<BasicButton> buttonHelp;

protected:
    void OnDestroy() override { disposable.Dispose(); }

private:
    void AskHelp();
    void ShowProgress();

    // The quest shown holds its tasks, and the details hold the quest.
    UserTaskAbstract* lastTask = nullptr;
    engine::Disposable disposable;
    bool _helpAsked = false;
};
