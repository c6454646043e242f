/*
 * Draws a postman series as a row of marks, one indicator per order. Init keeps a copy of the
 * record and takes each mark from GetState; SetCurrentAsSuccess and SetCurrentAsFail later change
 * the current order's mark, play a sound and return a promise for the animation. Init has to come
 * first, since without a record there is no current indicator.
 */
#include "UI/Floating/Estate/EstatePostmanOrderProgress.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <string>

void EstatePostmanOrderProgress::Init(const ServerEstate2Order& record)
{
    order = record;
    // A negative count is taken as zero; cast directly it would become a huge number and show
    // every indicator.
    const std::size_t orders = record.NeedOrders > 0 ? static_cast<std::size_t>(record.NeedOrders) : 0;
    if (orders > _indicators.size()) {
        GameLogger::warning("[EstatePostmanOrderProgress] " + std::to_string(orders) + " orders but "
            + std::to_string(_indicators.size()) + " indicators");
    }
    for (std::size_t index = 0; index < _indicators.size(); ++index) {
        EstatePostmanOrderProgressIndicator* indicator = _indicators[index].Get();
        if (indicator == nullptr) {
            continue;
        }
        if (index < orders) {
            indicator->SetState(GetState(index));
        } else {
            indicator->GetGameObject().SetActive(false);
        }
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}

void EstatePostmanOrderProgress::MoveUnderAndInit(engine::GameObject& panel, const ServerEstate2Order& record)
{
    engine::GameObject& node = GetGameObject();
    if (engine::GameObject* parent = node.Parent()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
    }
    node.SetParent(&panel);
    node.SetAsFirstSibling();
    Init(record);
}

EstatePostmanOrderProgress::State EstatePostmanOrderProgress::GetState(std::size_t indicator) const
{
    if (!order) {
        return State::Await;
    }
    // OrderNumber counts from 1: at 3, indicators 0 and 1 are served and 2 is the current one. The
    // signed comparison keeps an OrderNumber of 0 at -1 instead of wrapping round.
    const bool served = static_cast<long long>(indicator) < static_cast<long long>(order->OrderNumber) - 1;
    if (served || order->IsEnd) {
        return State::Success;
    }
    // Reached only by unserved orders, so running out of time turns the current and all later
    // marks red but leaves served ones green.
    return order->LeftOrderTime() == 0 ? State::Fail : State::Await;
}

engine::Promise<void> EstatePostmanOrderProgress::SetCurrentAsSuccess()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPostmanSuccess();
    }
    return SetCurrent(State::Success);
}

engine::Promise<void> EstatePostmanOrderProgress::SetCurrentAsFail()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPostmanFail();
    }
    return SetCurrent(State::Fail);
}

engine::Promise<void> EstatePostmanOrderProgress::SetCurrent(State state)
{
    EstatePostmanOrderProgressIndicator* indicator = Indicator(CurrentIndicatorId());
    if (indicator == nullptr) {
        GameLogger::warning("[EstatePostmanOrderProgress] No indicator for order " + std::to_string(CurrentIndicatorId() + 1));
        // Resolved rather than left pending, so a caller waiting to close its panel still goes on.
        return engine::Promise<void>::Resolved();
    }
    indicator->SetState(state);
    return indicator->ShowAnim();
}

EstatePostmanOrderProgressIndicator* EstatePostmanOrderProgress::Indicator(int index) const
{
    // Also catches the -1 that CurrentIndicatorId gives when no record is set.
    if (index < 0 || static_cast<std::size_t>(index) >= _indicators.size()) {
        return nullptr;
    }
    return _indicators[static_cast<std::size_t>(index)].Get();
}
