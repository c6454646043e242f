#pragma once
// The farm editor's dialogs. The game build shows none of them: questions
// answer no and messages go nowhere.

#include <exception>
#include <string>

class FEditor {
public:
    FEditor() = delete;

    static bool Confirm(const std::string&) { return false; }
    static bool ShowDialog(const std::string&, const std::string&, const std::string&, const std::string&)
    {
        return false;
    }
    static void Alert(const std::string&) {}
    // The message, two line breaks and the exception's message in brackets; nothing is shown.
    static std::string Error(const std::string& message) { return message; }
    static std::string Error(const std::string& message, const std::exception& exception)
    {
        return message + "\n\n(" + exception.what() + ")";
    }
};
