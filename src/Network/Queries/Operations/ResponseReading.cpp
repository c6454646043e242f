/*
 * Turns the JSON reader's problems into text, thrown for a line that gave no record and logged for
 * one that did. Both go through Describe, which keeps the path but masks the rest when the member
 * is a credential.
 */
#include "Network/Queries/Operations/ResponseReading.h"

#include "Network/Queries/CredentialMask.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace {

// The last member name of a path such as "users.12.info.auth_key".
std::string_view LastKey(std::string_view path)
{
    // Cuts after the last dot or bracket: "users.12.info.auth_key" gives "auth_key", and a path
    // with neither is returned whole.
    auto dot = path.find_last_of(".[");
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

std::string Describe(const engine::json::Problem& problem)
{
    if (CredentialMask::IsCredentialKey(LastKey(problem.Path))) {
        return problem.Path + ": " + std::string(CredentialMask::MASK);
    }
    return problem.ToString();
}

} // namespace

void ThrowUnreadableResponse(const engine::json::Problems& problems)
{
    throw std::runtime_error(problems.empty() ? std::string("the answer is not a JSON object") : Describe(problems.front()));
}

void LogResponseProblems(const engine::json::Problems& problems)
{
    for (const auto& problem : problems) {
        engine::Log::Write(engine::LogLevel::Warning, "[QueryManager] Response member skipped: " + Describe(problem));
    }
}
