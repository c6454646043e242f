#pragma once

#include <stdexcept>
#include <string>

// The one error of a record merge.
class MergeException : public std::runtime_error {
public:
    explicit MergeException(const std::string& message) : std::runtime_error(message) {}
};
