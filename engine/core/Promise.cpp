/*
 * Compiles the common promise types once, and turns rejections that reach the end of a chain into
 * an event or a log line.
 */
#include "engine/core/Promise.h"

#include "engine/core/Log.h"

namespace engine {

template class Promise<void>;
template class Promise<bool>;
template class Promise<int>;
template class Promise<std::string>;

std::string DescribeException(const std::exception_ptr& error)
{
    // Reject() without arguments stores a null pointer, and rethrowing null is undefined
    // behaviour, so it is answered first.
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

Event<int, const std::string&, std::exception_ptr>& UnhandledPromiseRejection()
{
    static Event<int, const std::string&, std::exception_ptr> event;
    return event;
}

namespace detail {

int NextPromiseId()
{
    static int nextId = 0;
    // The increment is unsynchronised, so promises must be created on one thread; ids start at 1.
    return ++nextId;
}

void ReportNotPending(const std::source_location& place)
{
    Log::Write(LogLevel::Warning,
        std::string("Promise isn't pending from ") + place.file_name() + ":" + std::to_string(place.line()) + " "
            + place.function_name());
}

void ReportUnhandled(int id, const std::string& name, const std::exception_ptr& error)
{
    auto& event = UnhandledPromiseRejection();
    if (event.HasHandlers()) {
        event.Invoke(id, name, error);
        return;
    }
    // Id 7 named load gives "Unhandled promise rejection (id 7, load): " and the exception's text;
    // an empty name drops the comma too.
    Log::Write(LogLevel::Error,
        "Unhandled promise rejection (id " + std::to_string(id) + (name.empty() ? "" : ", " + name)
            + "): " + DescribeException(error));
}

} // namespace detail
} // namespace engine
