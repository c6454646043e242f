#pragma once
// A promise chain that runs one fixed step before every step added to it, so a
// long animation or walk can check between steps (for example reject once its
// owner is gone, which skips the rest of the chain). Copies share one chain.

#include "engine/core/Promise.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class EveryThenPromise {
public:
    using Step = std::function<engine::Promise<void>()>;

    // A chain whose fixed step does nothing.
    EveryThenPromise();
    // `everyThen` is an action, or a function returning the promise to wait for;
    // an empty std::function counts as no action.
    template <std::invocable F>
    explicit EveryThenPromise(F everyThen) : _state(MakeState(MakeStep(std::move(everyThen))))
    {
    }

    template <typename F>
    static EveryThenPromise WithAction(F everyThen)
    {
        return EveryThenPromise(std::move(everyThen));
    }

    // A continuation returning nothing or Promise<void> joins the chain after the
    // fixed step; one returning a value goes straight to the current end of the
    // chain and leaves the chain as it was.
    template <typename F>
    decltype(auto) Then(F onResolved)
    {
        if constexpr (IsChainStep<F>) {
            Extend([&](const engine::Promise<void>& afterStep) { return afterStep.Then(std::move(onResolved)); });
            return *this;
        } else {
            return Base().Then(std::move(onResolved));
        }
    }

    template <typename F, typename G>
    decltype(auto) Then(F onResolved, G onRejected)
    {
        if constexpr (IsChainStep<F>) {
            Extend([&](const engine::Promise<void>& afterStep) {
                return afterStep.Then(std::move(onResolved), std::move(onRejected));
            });
            return *this;
        } else {
            return Base().Then(std::move(onResolved), std::move(onRejected));
        }
    }

    // `makePromises` gives the list of promises to wait for.
    template <typename F>
    decltype(auto) ThenAll(F makePromises)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, std::vector<engine::Promise<void>>>) {
            Extend([&](const engine::Promise<void>& afterStep) { return afterStep.ThenAll(std::move(makePromises)); });
            return *this;
        } else {
            return Base().ThenAll(std::move(makePromises));
        }
    }

    // `makeFactories` gives the promise factories to run one after another.
    template <typename F>
    EveryThenPromise& ThenSequence(F makeFactories)
    {
        Extend([&](const engine::Promise<void>& afterStep) { return afterStep.ThenSequence(std::move(makeFactories)); });
        return *this;
    }

    template <typename F>
    decltype(auto) ThenRace(F makePromises)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, std::vector<engine::Promise<void>>>) {
            Extend([&](const engine::Promise<void>& afterStep) { return afterStep.ThenRace(std::move(makePromises)); });
            return *this;
        } else {
            return Base().ThenRace(std::move(makePromises));
        }
    }

    template <typename F>
    decltype(auto) Finally(F onComplete)
    {
        if constexpr (IsChainStep<F>) {
            Extend([&](const engine::Promise<void>& afterStep) { return afterStep.Finally(std::move(onComplete)); });
            return *this;
        } else {
            return Base().Finally(std::move(onComplete));
        }
    }

    // Sees a rejection of the chain so far without stopping it: later steps still
    // receive the rejection.
    template <typename G>
    EveryThenPromise& Catch(G onRejected)
    {
        Base().Catch(std::move(onRejected));
        return *this;
    }

    void Done() const { Base().Done(); }
    template <typename F>
    void Done(F onResolved) const
    {
        Base().Done(std::move(onResolved));
    }
    template <typename F, typename G>
    void Done(F onResolved, G onRejected) const
    {
        Base().Done(std::move(onResolved), std::move(onRejected));
    }

    engine::Promise<void> WithName(std::string name);
    int Id() const;

    // The current end of the chain.
    const engine::Promise<void>& Base() const { return _state->basePromise; }

private:
    struct State {
        Step everyThen;
        engine::Promise<void> basePromise;
    };

    template <typename F>
    static constexpr bool IsChainStep = std::is_void_v<std::invoke_result_t<F&>>
        || std::is_same_v<std::remove_cvref_t<std::invoke_result_t<F&>>, engine::Promise<void>>;

    template <typename F>
    struct IsFunction : std::false_type {};
    template <typename R>
    struct IsFunction<std::function<R()>> : std::true_type {};

    static std::shared_ptr<State> MakeState(Step everyThen);

    template <typename F>
    static Step MakeStep(F everyThen)
    {
        if constexpr (IsFunction<F>::value) {
            if (!everyThen) {
                return NoStep();
            }
        }
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, engine::Promise<void>>) {
            return everyThen;
        } else {
            return [action = std::move(everyThen)]() mutable {
                action();
                return engine::Promise<void>::Resolved();
            };
        }
    }

    static Step NoStep();

    // basePromise becomes basePromise, then the fixed step, then what `attach` adds.
    template <typename Attach>
    void Extend(Attach&& attach)
    {
        auto afterStep = _state->basePromise.Then(_state->everyThen);
        _state->basePromise = attach(afterStep);
    }

    std::shared_ptr<State> _state;
};
