#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

// The log goes to standard error, or to a file. Write to it with the macros below.
namespace Log {

// Lines below this level are dropped. It starts at Warning.
void SetLevel(LogLevel level);
// From now on the log goes to that file, which is started afresh with the older ones kept beside it up to a bound,
// and nothing more goes to the terminal; the latest lines that went to the terminal before are written into it first.
// Says whether the file could be opened; if not, the terminal keeps the log.
// An empty path gives the log back to the terminal.
bool ToFile(const std::filesystem::path& file);
bool IsOn(LogLevel level);
void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void Format(LogLevel level, fmt::format_string<Args...> pattern, Args&&... arguments) {
    WriteFormatted(level, pattern, fmt::make_format_args(arguments...));
}

}  // namespace Log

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
