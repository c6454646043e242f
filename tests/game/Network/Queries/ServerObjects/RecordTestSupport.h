#pragma once
// Helpers of the response record tests: fixture answers, reading with the
// problems collected, and a check that a written record still holds every
// value of the document it was read from.

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace recordtest {

inline std::string Fixture(const std::string& name)
{
    std::ifstream file(std::string(FARM_SOURCE_DIR) + "/tests/game/Network/Queries/ServerObjects/Fixtures/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string Describe(const engine::json::Problems& problems)
{
    std::string text;
    for (const auto& problem : problems) {
        text += problem.ToString() + "\n";
    }
    return text;
}

// Reads a record that must parse; problems are left in `problems`.
template <class T>
T Read(std::string_view text, engine::json::Problems& problems)
{
    auto record = engine::json::FromText<T>(text, &problems);
    EXPECT_TRUE(record.has_value()) << text;
    return record.value_or(T{});
}

// Reads a record that must parse without a single problem.
template <class T>
T ReadClean(std::string_view text)
{
    engine::json::Problems problems;
    auto record = Read<T>(text, problems);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    return record;
}

// Reads an entry as the record T and writes it back.
using Reader = std::function<engine::json::Value(const std::string&)>;

template <class T>
Reader ReaderOf()
{
    return [](const std::string& text) { return engine::json::ToJson(ReadClean<T>(text)); };
}

// The path of the first value of `expected` that `actual` lacks or holds
// differently; empty when `actual` holds all of `expected` (it may hold more,
// such as members written with their defaults). Numbers compare by value.
inline std::string FirstMissing(const engine::json::Value& expected, const engine::json::Value& actual, const std::string& path = "")
{
    if (expected.is_object()) {
        if (!actual.is_object()) {
            return path.empty() ? "(root)" : path;
        }
        for (const auto& [key, member] : expected.items()) {
            auto found = actual.find(key);
            auto where = path + "/" + key;
            if (found == actual.end()) {
                return where;
            }
            if (auto missing = FirstMissing(member, *found, where); !missing.empty()) {
                return missing;
            }
        }
        return {};
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            return path;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (auto missing = FirstMissing(expected[i], actual[i], path + "/" + std::to_string(i)); !missing.empty()) {
                return missing;
            }
        }
        return {};
    }
    return expected == actual ? std::string() : path + " (" + expected.dump() + " became " + actual.dump() + ")";
}

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
        : _sink(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
              Lines.push_back({level, std::string(text)});
          }))
    {
    }
    ~LogCapture() { engine::Log::RemoveSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel Level;
        std::string Text;
    };
    std::vector<Line> Lines;

private:
    int _sink;
};

} // namespace recordtest
