#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// These belong to whoever runs the application, so they do not reset with it.
LogLevel lowestLevel = LogLevel::Warning;
LogCapture* capture = nullptr;

spdlog::logger& Terminal() {
    static spdlog::logger terminal = [] {
        spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l:%$ %v");
        return logger;
    }();
    return terminal;
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    lowestLevel = level;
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
        Terminal().log(kLevels[static_cast<int>(level)], line);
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
