#pragma once
// An action made of a method and the object it runs on. Two actions are the
// same when they name the same method of the same object, so code that must
// recognise a repeated action (a double tap) can tell it from another one.

#include <any>
#include <functional>

class MethodAction {
public:
    template <typename T>
    static MethodAction Of(T& object, void (T::*method)())
    {
        MethodAction action;
        action._object = &object;
        action._method = method;
        action._sameMethod = [](const std::any& left, const std::any& right) {
            const auto* first = std::any_cast<void (T::*)()>(&left);
            const auto* second = std::any_cast<void (T::*)()>(&right);
            return first != nullptr && second != nullptr && *first == *second;
        };
        action._run = [&object, method] { (object.*method)(); };
        return action;
    }

    void operator()() const { _run(); }

    bool operator==(const MethodAction& other) const
    {
        return _object == other._object && _sameMethod(_method, other._method);
    }

private:
    MethodAction() = default;

    const void* _object = nullptr;
    std::any _method;
    bool (*_sameMethod)(const std::any&, const std::any&) = nullptr;
    std::function<void()> _run;
};
