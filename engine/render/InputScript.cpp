/*
 * Turns the text of an input script into a list of commands, or throws at the first bad line.
 * Parse cuts the text into lines, drops comments and blanks, and gives each remaining line to
 * ReadCommand. That looks the first word up in the Syntax table, which names the command's kind
 * and the reader function for its arguments. The reader takes its arguments through ScriptLine,
 * which checks them and puts the line number into each error. The words are views into the
 * script's text while parsing, but the finished commands own their strings.
 */
#include "engine/render/InputScript.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

// The words of one line after its command, and the line's number for errors.
class ScriptLine {
public:
    // The views point into the script's text, so a ScriptLine must not outlive it.
    ScriptLine(int number, std::string_view command, std::vector<std::string_view> words, std::string_view rest)
        : _number(number), _command(command), _words(std::move(words)), _rest(rest)
    {
    }

    // Never returns, so callers need no fallback value after it.
    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw std::invalid_argument("line " + std::to_string(_number) + ": " + reason);
    }

    // Readers call this before they take words by index, since the accessors below do not check
    // the index. For "wait 1 2" the reason reads "wait takes 1 argument, not 2".
    void ExpectWords(std::size_t count) const
    {
        if (_words.size() != count) {
            Fail(std::string(_command) + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") +
                ", not " + std::to_string(_words.size()));
        }
    }

    double Number(std::size_t index) const
    {
        std::string_view word = _words[index];
        double value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number: "1.5s" stops at the "s" and is refused. from_chars also
        // accepts "inf" and "nan", which the isfinite test turns away.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail("bad number '" + std::string(word) + "'");
        }
        return value;
    }

    double Seconds(std::size_t index) const
    {
        double value = Number(index);
        if (value < 0) {
            Fail("a time cannot be negative: '" + std::string(_words[index]) + "'");
        }
        return value;
    }

    float Coordinate(std::size_t index) const
    {
        double value = Number(index);
        // A double such as 1e39 is finite but too large for a float, and converting it would be
        // undefined behaviour.
        if (std::abs(value) > std::numeric_limits<float>::max()) {
            Fail("bad number '" + std::string(_words[index]) + "'");
        }
        return static_cast<float>(value);
    }

    float Cell(std::size_t index) const
    {
        std::string_view word = _words[index];
        int value = 0;
        // Parsed as an int, so "2.5" is refused because reading stops at the point. Negative cells
        // are accepted.
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail("bad cell number '" + std::string(word) + "'");
        }
        return static_cast<float>(value);
    }

    Vector2 Point(std::size_t index) const { return {Coordinate(index), Coordinate(index + 1)}; }

    Vector2 CellPoint(std::size_t index) const { return {Cell(index), Cell(index + 1)}; }

    // The whole rest of the line, so that names and file names may hold spaces.
    std::string Rest() const
    {
        if (_rest.empty()) {
            Fail(std::string(_command) + " needs an argument");
        }
        return std::string(_rest);
    }

    // The first word, then the rest of the line after it.
    std::pair<std::string, std::string> WordAndRest() const
    {
        if (_words.size() < 2) {
            Fail(std::string(_command) + " needs a path and a text");
        }
        // The rest starts with the first word, because it was trimmed, so cutting that word's
        // length leaves the text after it. The blanks between the two are still there, and the
        // caller trims them. The first word ends at a blank, so a path read this way cannot hold
        // spaces.
        return {std::string(_words[0]), std::string(_rest.substr(_words[0].size()))};
    }

    int Number() const { return _number; }

private:
    int _number;
    std::string_view _command;
    std::vector<std::string_view> _words;
    std::string_view _rest;
};

// Carriage return counts as a blank, so lines that end in CR LF read like those that end in LF. A
// text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while ((position = text.find_first_not_of(" \t", position)) != std::string_view::npos) {
        // The last word has no blank after it: find_first_of then gives npos, and min brings that
        // back to the end of the text.
        std::size_t end = std::min(text.find_first_of(" \t", position), text.size());
        words.push_back(text.substr(position, end - position));
        position = end;
    }
    return words;
}

// One word: a key's or a map object's name.
void ReadName(const ScriptLine& line, InputScriptCommand& command)
{
    // With exactly one word on the line, Rest is that word.
    line.ExpectWords(1);
    command.Text = line.Rest();
}

// Named keys are matched first and with their case, so "escape" is unknown. Otherwise a single
// printable character is taken: "A" and "a" both give 97. The space itself has to be written as
// "Space", and "#" cannot be given because Parse has already cut it off as a comment.
void ReadKey(const ScriptLine& line, InputScriptCommand& command)
{
    static const std::map<std::string, SDL_Keycode, std::less<>> named = {
        {"Escape", SDLK_ESCAPE},
        {"Return", SDLK_RETURN},
        {"Space", SDLK_SPACE},
        {"Tab", SDLK_TAB},
        {"Backspace", SDLK_BACKSPACE},
        {"Delete", SDLK_DELETE},
        {"Up", SDLK_UP},
        {"Down", SDLK_DOWN},
        {"Left", SDLK_LEFT},
        {"Right", SDLK_RIGHT},
    };
    ReadName(line, command);
    auto found = named.find(command.Text);
    if (found != named.end()) {
        command.KeyCode = found->second;
    } else if (command.Text.size() == 1 && command.Text[0] > ' ' && command.Text[0] < 0x7f) {
        // Printable keys are their lower-case character, as the platform reports them.
        command.KeyCode = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(command.Text[0])));
    } else {
        line.Fail("unknown key '" + command.Text + "'");
    }
    command.IsBack = command.KeyCode == SDLK_ESCAPE;
}

using Reader = void (*)(const ScriptLine&, InputScriptCommand&);

// What a command word stands for: the kind the player switches on, and the function that checks
// and stores its arguments.
struct CommandSyntax {
    InputScriptCommandKind Kind;
    Reader Read;
};

void ReadNothing(const ScriptLine& line, InputScriptCommand&) { line.ExpectWords(0); }

void ReadWait(const ScriptLine& line, InputScriptCommand& command)
{
    line.ExpectWords(1);
    command.Seconds = line.Seconds(0);
}

// The point readers: screen points or cells.
using PointReader = Vector2 (ScriptLine::*)(std::size_t) const;

// The accessor is a template argument, not a parameter, so each instance is a plain function that
// fits the Reader pointer in the table.
template <PointReader Read>
void ReadPoint(const ScriptLine& line, InputScriptCommand& command)
{
    line.ExpectWords(2);
    command.From = (line.*Read)(0);
}

template <PointReader Read>
void ReadDrag(const ScriptLine& line, InputScriptCommand& command)
{
    // Two words for the start, two for the end, one for the time. "drag-cells 3 4 7 4 0.5" goes
    // from cell (3, 4) to (7, 4) in half a second. For "pinch 400 300 100 200 1" the end holds the
    // two widths, 100 and 200.
    line.ExpectWords(5);
    command.From = (line.*Read)(0);
    command.To = (line.*Read)(2);
    command.Seconds = line.Seconds(4);
}

// A point and how far the wheel turns there: steps away from the user are positive.
void ReadWheel(const ScriptLine& line, InputScriptCommand& command)
{
    line.ExpectWords(3);
    command.From = line.Point(0);
    command.To = {0.0f, line.Coordinate(2)};
}

void ReadRest(const ScriptLine& line, InputScriptCommand& command) { command.Text = line.Rest(); }

// A text of several lines is written on one line with "\n" at its breaks.
std::string WithLineBreaks(std::string_view text)
{
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Compares two characters, a backslash and an "n", and the extra step skips the "n". A
        // lone backslash, even at the very end, is copied as it is.
        if (text.substr(at, 2) == "\\n") {
            result += '\n';
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

void ReadUiText(const ScriptLine& line, InputScriptCommand& command)
{
    auto [path, shown] = line.WordAndRest();
    command.Text = std::move(path);
    command.Shown = WithLineBreaks(Trim(shown));
}

const std::map<std::string, CommandSyntax, std::less<>>& Syntax()
{
    // Built on the first call and shared afterwards. The transparent std::less<> lets ReadCommand
    // look a string_view up without making a string of it.
    static const std::map<std::string, CommandSyntax, std::less<>> syntax = {
        {"wait-loaded", {InputScriptCommandKind::WaitLoaded, ReadNothing}},
        {"wait", {InputScriptCommandKind::Wait, ReadWait}},
        {"wait-ui", {InputScriptCommandKind::WaitUi, ReadRest}},
        {"wait-text", {InputScriptCommandKind::WaitText, ReadUiText}},
        {"tap", {InputScriptCommandKind::Tap, ReadPoint<&ScriptLine::Point>}},
        {"press", {InputScriptCommandKind::Press, ReadPoint<&ScriptLine::Point>}},
        {"release", {InputScriptCommandKind::Release, ReadPoint<&ScriptLine::Point>}},
        {"tap-cell", {InputScriptCommandKind::TapCell, ReadPoint<&ScriptLine::CellPoint>}},
        {"tap-object", {InputScriptCommandKind::TapObject, ReadName}},
        {"wait-object", {InputScriptCommandKind::WaitObject, ReadName}},
        {"tap-ui", {InputScriptCommandKind::TapUi, ReadRest}},
        {"tap-ui-until", {InputScriptCommandKind::TapUiUntil, ReadUiText}},
        {"drag", {InputScriptCommandKind::Drag, ReadDrag<&ScriptLine::Point>}},
        {"drag-cells", {InputScriptCommandKind::DragCells, ReadDrag<&ScriptLine::CellPoint>}},
        // Two fingers on a level line about the point, their distance going from one width to the other.
        {"pinch", {InputScriptCommandKind::Pinch, ReadDrag<&ScriptLine::Point>}},
        {"wheel", {InputScriptCommandKind::Wheel, ReadWheel}},
        {"key", {InputScriptCommandKind::Key, ReadKey}},
        {"background", {InputScriptCommandKind::Background, ReadWait}},
        {"screenshot", {InputScriptCommandKind::Screenshot, ReadRest}},
        {"check-window", {InputScriptCommandKind::CheckWindow, ReadRest}},
        {"quit", {InputScriptCommandKind::Quit, ReadNothing}},
    };
    return syntax;
}

// The text must be trimmed and not empty, as Parse ensures: front() needs at least one word, and
// the rest is cut off by the length of the name.
InputScriptCommand ReadCommand(int number, std::string_view text)
{
    std::vector<std::string_view> words = Words(text);
    std::string_view name = words.front();
    std::string_view rest = Trim(text.substr(name.size()));
    // With the command word gone, index 0 is the first argument in the readers.
    words.erase(words.begin());
    ScriptLine line(number, name, std::move(words), rest);
    auto syntax = Syntax().find(name);
    if (syntax == Syntax().end()) {
        line.Fail("unknown command '" + std::string(name) + "'");
    }
    InputScriptCommand command;
    command.Kind = syntax->second.Kind;
    command.Line = number;
    command.Name = std::string(name);
    syntax->second.Read(line, command);
    return command;
}

} // namespace

std::vector<InputScriptCommand> InputScript::Parse(std::string_view text)
{
    std::vector<InputScriptCommand> commands;
    int number = 0;
    std::size_t start = 0;
    // The last line needs no newline: end then falls on the text's size, and start moves past it
    // to stop the loop. In "wait 1\nquit", 11 characters long, start goes 0, 7, 12. An empty text
    // is one blank line and gives no commands.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // Counted for blank and comment lines too, so that errors name the line as an editor shows
        // it.
        ++number;
        start = end + 1;
        // The first "#" ends the line wherever it stands, so a name, a file or a text to wait for
        // cannot contain one.
        line = Trim(line.substr(0, line.find('#')));
        if (!line.empty()) {
            commands.push_back(ReadCommand(number, line));
        }
    }
    return commands;
}

std::vector<InputScriptCommand> InputScript::Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the input script " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lives until Parse returns, which is long enough because the commands
    // copy what they keep.
    return Parse(text.str());
}

} // namespace engine
