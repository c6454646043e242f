#pragma once
// A benchmark's log lines go nowhere, as the logger is not measured, and one
// application stands for the frame waits of the code it times; both made once
// per program, whichever case runs first.

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace bench {

inline void QuietApplication()
{
    static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
    static engine::Application application;
    benchmark::DoNotOptimize(quiet);
}

} // namespace bench
