#pragma once
// A non-owning reference to a callable, so that a template caller can hand a
// lambda to a function compiled once (the node walks that keep the parser's
// header to their own source file).

#include <memory>
#include <type_traits>
#include <utility>

namespace engine::json {

template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // The callable must outlive this reference (a caller's lambda does).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>) && std::is_invocable_r_v<Result, F&, Args...>
    FunctionRef(F&& callable)
        : _callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          _call([](void* target, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...);
          })
    {
    }

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    void* _callable;
    Result (*_call)(void*, Args...);
};

} // namespace engine::json
