#pragma once
// Small operations around the shared promise type: a delay in real time,
// cancelling the pending promises of a list, swallowing a rejection, and
// collecting promises into a list as they are made.

#include "engine/core/Promise.h"

#include <stdexcept>
#include <vector>

class PromiseUtils {
public:
    PromiseUtils() = delete;

    // Resolved after that many seconds of unscaled time, unless settled before.
    static engine::Promise<void> WaitPromise(float time);

    // Rejects the pending ones with "Canceled"; the list is kept as it is.
    template <typename T>
    static std::vector<engine::Promise<T>>* CancelAll(std::vector<engine::Promise<T>>* promises)
    {
        if (promises == nullptr) {
            return nullptr;
        }
        for (engine::Promise<T>& promise : *promises) {
            if (promise.IsPending()) {
                promise.Reject(std::make_exception_ptr(std::runtime_error("Canceled")));
            }
        }
        return promises;
    }

    // A rejection of the promise is no longer reported as unhandled.
    template <typename T>
    static engine::Promise<T>* CatchException(engine::Promise<T>* p)
    {
        if (p != nullptr) {
            p->Catch(IgnoreRejection).Done();
        }
        return p;
    }

    template <typename T>
    static engine::Promise<T> AddToList(engine::Promise<T> p, std::vector<engine::Promise<T>>* list)
    {
        if (list != nullptr) {
            list->push_back(p);
        }
        return p;
    }

private:
    static void IgnoreRejection(const std::exception_ptr&) {}
};
