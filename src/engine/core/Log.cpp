#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// These belong to whoever runs the application, so they do not reset with it.
LogLevel lowestLevel = LogLevel::Warning;
LogCapture* capture = nullptr;
// Once set, the log goes here and the terminal stays quiet.
std::unique_ptr<spdlog::logger> logFile;

// The file and the copies that rotation keeps: four megabytes at most.
constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 3;

// What went to the terminal before the file was opened: the save is opened first, and what it found belongs in the
// file too. Only the latest are kept.
struct EarlyLine {
    spdlog::level::level_enum level;
    std::string text;
};
std::vector<EarlyLine> earlyLines;
constexpr std::size_t kEarlyLinesKept = 100;

// A fault in an update comes back every frame, and would scroll everything else out of the terminal.
constexpr int kMostRepeats = 3;
constexpr std::size_t kLinesRemembered = 1000;

// How often the line has come now. With the info level on in the terminal, somebody is reading along and nothing is
// counted.
int CountRepeat(std::string_view line) {
    static std::unordered_map<std::string, int> repeats;
    if (lowestLevel == LogLevel::Info && !logFile) return 1;
    if (repeats.size() >= kLinesRemembered) repeats.clear();
    int& count = repeats[std::string(line)];
    return count = std::min(count, kMostRepeats) + 1;
}

spdlog::logger& Terminal() {
    static spdlog::logger terminal = [] {
        spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l:%$ %v");
        return logger;
    }();
    return terminal;
}

spdlog::logger& Output() {
    return logFile ? *logFile : Terminal();
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    lowestLevel = level;
}

bool Log::ToFile(const std::filesystem::path& file) {
    if (file.empty()) {
        logFile.reset();
        return true;
    }
    try {
        // Each launch begins a file of its own, and the oldest goes.
        auto sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kFileBytes, kOlderFiles, true);
        auto logger = std::make_unique<spdlog::logger>("game", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        // What comes before a crash is what is read first.
        logger->flush_on(spdlog::level::warn);
        for (const EarlyLine& line : std::exchange(earlyLines, {})) logger->log(line.level, "{}", line.text);
        logFile = std::move(logger);
        return true;
    } catch (const spdlog::spdlog_ex& error) {
        LOG_WARNING("Cannot write the log to {}: {}", file.string(), error.what());
        return false;
    }
}

bool Log::IsOn(LogLevel level) {
    return level >= lowestLevel || capture;
}

void Log::Write(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    if (capture) {
        capture->lines.push_back({level, std::string(line)});
    } else if (IsOn(level)) {
        const int count = CountRepeat(line);
        if (count > kMostRepeats) return;
        const std::string text = fmt::format("{}{}", line, count == kMostRepeats ? " (not shown again)" : "");
        Output().log(kLevels[static_cast<int>(level)], "{}", text);
        if (logFile) return;
        if (earlyLines.size() >= kEarlyLinesKept) earlyLines.erase(earlyLines.begin());
        earlyLines.push_back({kLevels[static_cast<int>(level)], text});
    }
}

void Log::WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    Write(level, fmt::vformat(pattern, arguments));
}

LogCapture::LogCapture() : outer(std::exchange(capture, this)) {}

LogCapture::~LogCapture() {
    capture = outer;
}

int LogCapture::Count(std::string_view text) const {
    return std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace engine
