#pragma once
// The deferred result every asynchronous operation of the game returns, with or
// without a value. Continuations run synchronously when the promise settles, in
// the order they were added; one added to a settled promise runs at once. An
// exception thrown by a continuation rejects the promise that continuation
// produced. Single-threaded: other threads reach promises through the main-thread
// queue.

#include "engine/core/Event.h"
#include "engine/core/Unit.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename T = void>
class Promise;

// Text of an exception for logs: its what(), or a note that there is none.
std::string DescribeException(const std::exception_ptr& error);

// Raised when a chain ended with Done() is rejected: id, name and the exception.
// Without a handler the rejection is written to the engine log.
Event<int, const std::string&, std::exception_ptr>& UnhandledPromiseRejection();

namespace detail {

int NextPromiseId();
void ReportNotPending(const std::source_location& place);
void ReportUnhandled(int id, const std::string& name, const std::exception_ptr& error);

template <typename T>
struct PromiseTraits : std::false_type {};
template <typename U>
struct PromiseTraits<Promise<U>> : std::true_type {
    using Value = U;
};
template <typename T>
inline constexpr bool IsPromise = PromiseTraits<std::remove_cvref_t<T>>::value;

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

// The promise type a continuation returning R produces.
template <typename R>
struct ChainOf {
    using Type = Promise<R>;
};
template <typename U>
struct ChainOf<Promise<U>> {
    using Type = Promise<U>;
};
template <typename R>
using ChainOfT = typename ChainOf<std::remove_cvref_t<R>>::Type;

template <typename F, typename T>
decltype(auto) CallWith(F& f, const Stored<T>& value)
{
    if constexpr (std::is_void_v<T>) {
        return f();
    } else {
        return f(value);
    }
}

template <typename F, typename T>
using CallResult = decltype(CallWith<F, T>(std::declval<F&>(), std::declval<const Stored<T>&>()));

} // namespace detail

template <typename T>
class Promise {
public:
    using Value = T;
    using StoredValue = detail::Stored<T>;

    // A new pending promise.
    Promise();

    static Promise Resolved() requires std::is_void_v<T>;

    template <typename U>
    static Promise Resolved(U&& value) requires(!std::is_void_v<T>)
    {
        Promise promise;
        promise.Resolve(std::forward<U>(value));
        return promise;
    }

    static Promise Rejected(std::exception_ptr error = nullptr);

    void Resolve(std::source_location place = std::source_location::current()) requires std::is_void_v<T>
    {
        Settle(Unit{}, nullptr, false, place);
    }

    void Resolve(StoredValue value, std::source_location place = std::source_location::current())
        requires(!std::is_void_v<T>)
    {
        Settle(std::move(value), nullptr, false, place);
    }

    void Reject(std::exception_ptr error = nullptr, std::source_location place = std::source_location::current())
    {
        Settle(std::nullopt, std::move(error), true, place);
    }

    bool IsPending() const { return _state->Current == Status::Pending; }
    bool IsResolved() const { return _state->Current == Status::Resolved; }
    bool IsRejected() const { return _state->Current == Status::Rejected; }
    // The value of a resolved promise; only valid when IsResolved().
    const StoredValue& Result() const requires(!std::is_void_v<T>) { return *_state->Value; }
    const std::exception_ptr& Error() const { return _state->Error; }

    int Id() const { return _state->Id; }
    const std::string& Name() const { return _state->Name; }
    Promise WithName(std::string name)
    {
        _state->Name = std::move(name);
        return *this;
    }

    // `onResolved` returns nothing, a value, or the next promise.
    template <typename F>
    auto Then(F onResolved) const
    {
        using Result = detail::ChainOfT<detail::CallResult<F, T>>;
        Result result;
        result.WithName(Name());
        AddHandlers(
            [onResolved = std::move(onResolved), result](const StoredValue& value) mutable {
                RunInto<F>(onResolved, value, result);
            },
            result.RejectHandler());
        return result;
    }

    // `onRejected` sees the rejection; when it returns nothing, a chain without a
    // value recovers (resolves) and a chain with one stays rejected. When it
    // returns a value or a promise, the chain settles with that.
    template <typename F, typename G>
    auto Then(F onResolved, G onRejected) const
    {
        using Result = detail::ChainOfT<detail::CallResult<F, T>>;
        Result result;
        result.WithName(Name());
        AddHandlers(
            [onResolved = std::move(onResolved), result](const StoredValue& value) mutable {
                RunInto<F>(onResolved, value, result);
            },
            [onRejected = std::move(onRejected), result](const std::exception_ptr& error) mutable {
                RecoverInto(onRejected, error, result);
            });
        return result;
    }

    // Handles a rejection. A handler returning nothing gives a chain without a
    // value that resolves after it; one returning a value (or promise) keeps the value.
    template <typename G>
    auto Catch(G onRejected) const
    {
        using HandlerResult = std::invoke_result_t<G&, const std::exception_ptr&>;
        using Result = std::conditional_t<std::is_void_v<HandlerResult>, Promise<void>, detail::ChainOfT<HandlerResult>>;
        Result result;
        result.WithName(Name());
        AddHandlers(PassResolution(result),
            [onRejected = std::move(onRejected), result](const std::exception_ptr& error) mutable {
                RecoverInto(onRejected, error, result);
            });
        return result;
    }

    // Ends the chain: a rejection that reaches it is reported as unhandled.
    void Done() const;

    template <typename F>
    void Done(F onResolved) const
    {
        Then(std::move(onResolved)).Done();
    }

    template <typename F, typename G>
    void Done(F onResolved, G onRejected) const
    {
        Then(std::move(onResolved), std::move(onRejected)).Done();
    }

    // Runs `onComplete` whether this resolves or rejects. With an action (or one
    // returning Promise<void>) the outcome of this promise passes on after it;
    // with a function returning Promise<U> the chain continues with that promise.
    template <typename F>
    auto Finally(F onComplete) const
    {
        using Returned = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Returned> || std::is_same_v<std::remove_cvref_t<Returned>, Promise<void>>) {
            Promise<void> result;
            result.WithName(Name());
            auto shared = std::make_shared<F>(std::move(onComplete));
            AddHandlers([shared, result](const StoredValue&) mutable { RunFinally(*shared, std::nullopt, result); },
                [shared, result](const std::exception_ptr& error) mutable { RunFinally(*shared, error, result); });
            return result;
        } else {
            using Result = detail::ChainOfT<Returned>;
            Result result;
            result.WithName(Name());
            auto shared = std::make_shared<F>(std::move(onComplete));
            auto run = [shared, result]() mutable {
                try {
                    Forward((*shared)(), result);
                } catch (...) {
                    result.Reject(std::current_exception());
                }
            };
            AddHandlers([run](const StoredValue&) mutable { run(); },
                [run](const std::exception_ptr&) mutable { run(); });
            return result;
        }
    }

    // After this resolves: all of the promises `makePromises` gives.
    template <typename F>
    auto ThenAll(F makePromises) const
    {
        return Then([makePromises = std::move(makePromises)](auto&&... value) mutable {
            auto promises = makePromises(value...);
            return decltype(promises)::value_type::All(promises);
        });
    }

    template <typename F>
    Promise<void> ThenSequence(F makeFactories) const
    {
        return Then([makeFactories = std::move(makeFactories)](auto&&... value) mutable {
            return Promise<void>::Sequence(makeFactories(value...));
        });
    }

    template <typename F>
    auto ThenRace(F makePromises) const
    {
        return Then([makePromises = std::move(makePromises)](auto&&... value) mutable {
            auto promises = makePromises(value...);
            return decltype(promises)::value_type::Race(promises);
        });
    }

    // Resolves when every promise has resolved (with the values in order for
    // promises with a value); rejects with the first rejection.
    using AllResult = std::conditional_t<std::is_void_v<T>, Promise<void>, Promise<std::vector<T>>>;
    static AllResult All(const std::vector<Promise>& promises);

    // Settles as the first of the promises to settle. An empty list rejects.
    static Promise Race(const std::vector<Promise>& promises);

    // Runs the factories one after another, each when the previous resolved.
    static Promise<void> Sequence(const std::vector<std::function<Promise<void>()>>& factories)
        requires std::is_void_v<T>;

private:
    template <typename U>
    friend class Promise;

    enum class Status { Pending, Resolved, Rejected };

    struct Handler {
        std::function<void(const StoredValue&)> OnResolved;
        std::function<void(const std::exception_ptr&)> OnRejected;
    };

    struct State {
        Status Current = Status::Pending;
        std::optional<StoredValue> Value;
        std::exception_ptr Error;
        std::vector<Handler> Handlers;
        std::string Name;
        int Id = detail::NextPromiseId();
    };

    void Settle(std::optional<StoredValue> value, std::exception_ptr error, bool rejected, const std::source_location& place);
    static void Dispatch(const State& state, Handler& handler);
    void AddHandlers(std::function<void(const StoredValue&)> onResolved,
        std::function<void(const std::exception_ptr&)> onRejected) const;
    // Rejects this promise with the rejection it is given: the rejection side
    // of every chain that passes a failure on.
    std::function<void(const std::exception_ptr&)> RejectHandler() const;
    // Resolves `result` when this resolves, with the value when it takes one.
    template <typename R>
    static std::function<void(const StoredValue&)> PassResolution(R result);

    // Settles `result` with what a continuation returned.
    template <typename R, typename U>
    static void Forward(R&& returned, Promise<U>& result)
    {
        if constexpr (detail::IsPromise<R>) {
            if constexpr (std::is_void_v<U>) {
                returned.Then([result]() mutable { result.Resolve(); },
                    [result](const std::exception_ptr& error) mutable { result.Reject(error); }).Done();
            } else {
                returned.AddHandlers([result](const U& value) mutable { result.Resolve(value); },
                    result.RejectHandler());
            }
        } else {
            result.Resolve(std::forward<R>(returned));
        }
    }

    template <typename F, typename U>
    static void RunInto(F& onResolved, const StoredValue& value, Promise<U>& result)
    {
        try {
            if constexpr (std::is_void_v<detail::CallResult<F, T>>) {
                detail::CallWith<F, T>(onResolved, value);
                result.Resolve();
            } else {
                Forward(detail::CallWith<F, T>(onResolved, value), result);
            }
        } catch (...) {
            result.Reject(std::current_exception());
        }
    }

    template <typename G, typename U>
    static void RecoverInto(G& onRejected, const std::exception_ptr& error, Promise<U>& result)
    {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<G&, const std::exception_ptr&>>) {
                onRejected(error);
                if constexpr (std::is_void_v<U>) {
                    result.Resolve();
                } else {
                    result.Reject(error);
                }
            } else {
                Forward(onRejected(error), result);
            }
        } catch (...) {
            result.Reject(std::current_exception());
        }
    }

    // `rejection` is set for a rejected promise even when its exception is null,
    // so that such a rejection stays one after `onComplete`.
    template <typename F>
    static void RunFinally(F& onComplete, const std::optional<std::exception_ptr>& rejection, Promise<void>& result)
    {
        auto passOn = [rejection, result]() mutable {
            if (rejection) {
                result.Reject(*rejection);
            } else {
                result.Resolve();
            }
        };
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                onComplete();
                passOn();
            } else {
                onComplete().Then([passOn]() mutable { passOn(); },
                    [result](const std::exception_ptr& failure) mutable { result.Reject(failure); }).Done();
            }
        } catch (...) {
            result.Reject(std::current_exception());
        }
    }

    template <typename R>
    static void ResolveEmpty(R& result)
    {
        if constexpr (std::is_void_v<T>) {
            result.Resolve();
        } else {
            result.Resolve(std::vector<T>{});
        }
    }

    template <typename R>
    static void ResolveGathered(R& result, std::vector<std::optional<StoredValue>>& values)
    {
        if constexpr (std::is_void_v<T>) {
            (void)values;
            result.Resolve();
        } else {
            std::vector<T> gathered;
            gathered.reserve(values.size());
            for (auto& value : values) {
                gathered.push_back(std::move(*value));
            }
            result.Resolve(std::move(gathered));
        }
    }

    std::shared_ptr<State> _state;
};

template <typename T>
Promise<T>::Promise() : _state(std::make_shared<State>())
{
}

template <typename T>
Promise<T> Promise<T>::Resolved() requires std::is_void_v<T>
{
    Promise promise;
    promise.Resolve();
    return promise;
}

template <typename T>
Promise<T> Promise<T>::Rejected(std::exception_ptr error)
{
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
}

template <typename T>
void Promise<T>::Done() const
{
    int id = Id();
    std::string name = Name();
    AddHandlers([](const StoredValue&) {},
        [id, name](const std::exception_ptr& error) { detail::ReportUnhandled(id, name, error); });
}

template <typename T>
typename Promise<T>::AllResult Promise<T>::All(const std::vector<Promise>& promises)
{
    AllResult result;
    if (promises.empty()) {
        ResolveEmpty(result);
        return result;
    }
    struct Gather {
        std::size_t Remaining;
        std::vector<std::optional<StoredValue>> Values;
    };
    auto gather = std::make_shared<Gather>(Gather{promises.size(), std::vector<std::optional<StoredValue>>(promises.size())});
    for (std::size_t i = 0; i < promises.size(); ++i) {
        promises[i].AddHandlers(
            [gather, result, i](const StoredValue& value) mutable {
                gather->Values[i] = value;
                if (--gather->Remaining == 0 && result.IsPending()) {
                    ResolveGathered(result, gather->Values);
                }
            },
            [result](const std::exception_ptr& error) mutable {
                if (result.IsPending()) {
                    result.Reject(error);
                }
            });
    }
    return result;
}

template <typename T>
Promise<T> Promise<T>::Race(const std::vector<Promise>& promises)
{
    Promise result;
    if (promises.empty()) {
        result.Reject(std::make_exception_ptr(std::invalid_argument("Race needs at least one promise")));
        return result;
    }
    for (const auto& promise : promises) {
        promise.AddHandlers(
            [result](const StoredValue& value) mutable {
                if (result.IsPending()) {
                    result.Settle(value, nullptr, false, std::source_location::current());
                }
            },
            [result](const std::exception_ptr& error) mutable {
                if (result.IsPending()) {
                    result.Reject(error);
                }
            });
    }
    return result;
}

template <typename T>
Promise<void> Promise<T>::Sequence(const std::vector<std::function<Promise<void>()>>& factories)
    requires std::is_void_v<T>
{
    Promise<void> chain = Resolved();
    for (const auto& factory : factories) {
        chain = chain.Then([factory] { return factory(); });
    }
    return chain;
}

template <typename T>
void Promise<T>::Settle(std::optional<StoredValue> value, std::exception_ptr error, bool rejected,
    const std::source_location& place)
{
    if (!IsPending()) {
        detail::ReportNotPending(place);
        return;
    }
    // Keep the state alive while handlers run, even if they drop the last handle.
    auto state = _state;
    if (rejected) {
        state->Current = Status::Rejected;
        state->Error = std::move(error);
    } else {
        state->Current = Status::Resolved;
        state->Value = std::move(value);
    }
    auto handlers = std::move(state->Handlers);
    state->Handlers.clear();
    for (auto& handler : handlers) {
        Dispatch(*state, handler);
    }
}

template <typename T>
void Promise<T>::Dispatch(const State& state, Handler& handler)
{
    if (state.Current == Status::Resolved) {
        handler.OnResolved(*state.Value);
    } else {
        handler.OnRejected(state.Error);
    }
}

template <typename T>
void Promise<T>::AddHandlers(std::function<void(const StoredValue&)> onResolved,
    std::function<void(const std::exception_ptr&)> onRejected) const
{
    Handler handler{std::move(onResolved), std::move(onRejected)};
    if (IsPending()) {
        _state->Handlers.push_back(std::move(handler));
    } else {
        auto state = _state;
        Dispatch(*state, handler);
    }
}

template <typename T>
std::function<void(const std::exception_ptr&)> Promise<T>::RejectHandler() const
{
    return [result = *this](const std::exception_ptr& error) mutable { result.Reject(error); };
}

template <typename T>
template <typename R>
std::function<void(const typename Promise<T>::StoredValue&)> Promise<T>::PassResolution(R result)
{
    return [result](const StoredValue& value) mutable {
        if constexpr (std::is_void_v<typename R::Value>) {
            (void)value;
            result.Resolve();
        } else {
            result.Resolve(value);
        }
    };
}

// The promises of nearly every source, compiled once in the engine instead of
// in each of them.
extern template class Promise<void>;
extern template class Promise<bool>;
extern template class Promise<int>;
extern template class Promise<std::string>;

} // namespace engine
