#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

// The log goes to standard error, or to a file. Write to it with the macros below.
namespace Log {

// Lines below this level are dropped. It starts at Warning.
void SetLevel(LogLevel level);
// From now on the log goes to that file, and nothing more goes to the terminal; the latest lines that went to the
// terminal before are written into it first. The file is begun afresh, and the files of the last three launches are
// kept beside it. A launch writes a megabyte to it at most, so that none pushes another's out.
// Says whether the file could be opened; if not, the terminal keeps the log.
// An empty path gives the log back to the terminal.
bool ToFile(const std::filesystem::path& file);
// Adds one line to the end of a log file that may belong to another launch, leaving the file as it is otherwise.
// Says whether it could.
bool AppendTo(const std::filesystem::path& file, std::string_view line);
bool IsOn(LogLevel level);
void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);
// A line that is written whatever the level and however full the file, and at once: why the game stops.
void Always(std::string_view line);
// From now on a crash writes its signal and a backtrace into the log file, or to the terminal.
void TraceFatalSignals();

// A line as the log writes it: control characters escaped, and cut short past a few kilobytes.
std::string Printable(std::string_view line);

template <class... Args>
void Format(LogLevel level, fmt::format_string<Args...> pattern, Args&&... arguments) {
    WriteFormatted(level, pattern, fmt::make_format_args(arguments...));
}

}  // namespace Log

// Holds a line that comes back too often: the first is let through, and then at most one a given interval after the
// last one let through, which tells how many were held back in between.
class RepeatGate {
public:
    explicit RepeatGate(double secondsBetween) : interval(secondsBetween) {}

    // The text to write for the line at that time, if any.
    std::optional<std::string> Pass(std::string_view line, double now);
    void Clear() { lines.clear(); }

private:
    struct Seen {
        double written = 0;
        int heldBack = 0;
    };
    static constexpr std::size_t kLinesRemembered = 1000;

    double interval;
    std::map<std::string, Seen, std::less<>> lines;
};

// Collects the lines of every level for as long as it lives, in place of printing them.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }

    std::vector<Line> lines;

private:
    LogCapture* outer;
};

}  // namespace engine

// Macros, so that the arguments of a line that is switched off are never evaluated.
#define LOG_AT(level, ...) (::engine::Log::IsOn(level) ? ::engine::Log::Format(level, __VA_ARGS__) : void())
#define LOG_INFO(...) LOG_AT(::engine::LogLevel::Info, __VA_ARGS__)
#define LOG_WARNING(...) LOG_AT(::engine::LogLevel::Warning, __VA_ARGS__)
#define LOG_ERROR(...) LOG_AT(::engine::LogLevel::Error, __VA_ARGS__)
