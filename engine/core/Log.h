#pragma once
// The engine's log output. The engine writes here; the game's logger subscribes
// and decides where lines go. Without a subscriber lines go to stderr.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Assert };

std::string_view ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Safe from any thread: sinks are called on the writing thread.
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. While at least one sink exists stderr is not written.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

private:
    struct Entry {
        int Id;
        Sink Callback;
    };
    static std::mutex& Mutex();
    static std::vector<Entry>& Sinks();
};

} // namespace engine
