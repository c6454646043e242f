/*
 * Holds three buttons and the subscriptions that Init makes on them; a button that is not set is
 * skipped.
 */
#pragma once
// Deny, visit and accept of a join request or an invitation.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

class ButtonText;

class MessageComponentCommunityRequestButtons : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<ButtonText> btnDeny;
    engine::Handle<ButtonText> btnVisit;
    engine::Handle<ButtonText> btnAccept;

    void Init(Action onAccept, Action onDeny, Action onVisit);

protected:
    void OnDestroy() override { _clicks.Dispose(); }

private:
    // Ends with the component, so no stored action is called through these buttons afterwards.
    engine::CompositeDisposable _clicks;
};
