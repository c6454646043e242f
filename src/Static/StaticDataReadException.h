#pragma once

#include <stdexcept>
#include <string>

// A catalogue file whose JSON does not convert into its records.
class StaticDataReadException : public std::runtime_error {
public:
    explicit StaticDataReadException(const std::string& message) : std::runtime_error(message) {}
};
