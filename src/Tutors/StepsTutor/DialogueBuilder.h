#pragma once
// One line of a scripted conversation between two portraits, assembled with
// a fluent interface and shown in the dialogue window, with tutor actions
// (camera, staged characters) run beside it. A skip passes over every line
// built before the next frame, so one press skips a whole conversation.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>
#include <vector>

class AbstractTutorAction;
class MapObjectPersComponent;

class DialogueBuilder {
public:
    DialogueBuilder();
    ~DialogueBuilder();
    DialogueBuilder(const DialogueBuilder&) = delete;
    DialogueBuilder& operator=(const DialogueBuilder&) = delete;

    DialogueBuilder& SetLeftPers(const std::string& icon, const std::string& name);
    DialogueBuilder& SetRightPers(const std::string& icon, const std::string& name);
    DialogueBuilder& SetLeftActive(bool val);
    // A localisation key unless `alreadyLocalized`.
    DialogueBuilder& SetDialogue(const std::string& val, bool alreadyLocalized = false);
    DialogueBuilder& SetCanSkip(bool canSkip);
    DialogueBuilder& SetMinimizeTopScreen(bool minimizeTopScreen);
    DialogueBuilder& AddCameraAction(IsoCell position, float zoom = 0, float time = 1);
    DialogueBuilder& AddAnimAction(MapObjectPersComponent* persComponent, const std::string& anim);
    DialogueBuilder& AddMoveAction(MapObjectPersComponent* persComponent, IsoCell position);
    DialogueBuilder& AddTpAction(MapObjectPersComponent* persComponent, IsoCell position, float time = 0);
    DialogueBuilder& AddAction(std::shared_ptr<AbstractTutorAction> action);
    // The last queued action no longer holds back the next one.
    DialogueBuilder& NotWaitAction();

    // Resolved once the line has closed or was skipped; rejected when it could
    // not be shown. The builder must outlive the promise.
    engine::Promise<void> Build();

    const std::vector<std::shared_ptr<AbstractTutorAction>>& Actions() const { return _actions; }
    // While set, every line resolves at once without showing.
    static bool SkipDialogs() { return _skipDialogs; }

private:
    void RunActions();
    engine::Promise<void> ShowDialogue();
    static void Skip();

    std::string _leftPersIcon;
    std::string _leftPersName;
    std::string _rightPersIcon;
    std::string _rightPersName;
    bool _isLeftActive = false;
    bool _canSkip = false;
    std::string _dialogue;
    std::vector<std::shared_ptr<AbstractTutorAction>> _actions;
    bool _minimizeTopScreen = true;
    static inline bool _skipDialogs = false;
    // Shared with the actions' chain, which may outlive the builder.
    std::shared_ptr<bool> _isDisposed = std::make_shared<bool>(false);
};
