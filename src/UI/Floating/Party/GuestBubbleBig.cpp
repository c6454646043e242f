#include "UI/Floating/Party/GuestBubbleBig.h"

#include "engine/scene/GameObject.h"

#include <utility>

void GuestBubbleBig::Init(std::shared_ptr<const GuestTask> task, std::function<void()> onApply,
    std::function<void()> onSearch, std::function<void()> onClose)
{
    _task = std::move(task);
    _onApply = std::move(onApply);
    _onSearch = std::move(onSearch);
    _onClose = std::move(onClose);
}

void GuestBubbleBig::Apply()
{
    if (_onApply) {
        _onApply();
    }
    Close();
}

void GuestBubbleBig::Search()
{
    if (_onSearch) {
        _onSearch();
    }
    Close();
}

void GuestBubbleBig::Close()
{
    if (_closed) {
        return;
    }
    _closed = true;
    if (auto onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
    engine::Object::Destroy(&GetGameObject());
}
