/*
 * Builds the state that copies of a chain share: the fixed step and the chain's end, which starts
 * resolved.
 */
#include "Utils/PromiseUtils/EveryThenPromise.h"

EveryThenPromise::EveryThenPromise() : _state(MakeState(NoStep())) {}

engine::Promise<void> EveryThenPromise::WithName(std::string name)
{
    return _state->basePromise.WithName(std::move(name));
}

int EveryThenPromise::Id() const
{
    // Belongs to the current end, which Extend replaces whenever a step joins.
    return _state->basePromise.Id();
}

EveryThenPromise::Step EveryThenPromise::NoStep()
{
    return [] { return engine::Promise<void>::Resolved(); };
}

std::shared_ptr<EveryThenPromise::State> EveryThenPromise::MakeState(Step everyThen)
{
    return std::make_shared<State>(State{std::move(everyThen), engine::Promise<void>::Resolved()});
}
