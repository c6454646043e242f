#pragma once
// The small bubble over a party guest: the wish's icon and stars, coloured for
// the main guest. Its button runs the click action. The party subsystem draws
// it; until then it only keeps what it shows.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

class GuestTask;

class GuestBubbleSmall : public engine::Component {
public:
    void Init(std::shared_ptr<const GuestTask> task, std::function<void()> onClick, bool isMainGuest);
    // The button.
    void Click() const;

    const std::shared_ptr<const GuestTask>& Task() const { return _task; }
    bool IsMainGuest() const { return _isMainGuest; }

private:
    std::shared_ptr<const GuestTask> _task;
    std::function<void()> _onClick;
    bool _isMainGuest = false;
};
