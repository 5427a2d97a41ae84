#include "engine/core/Log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// These belong to whoever runs the application, so they do not reset with it.
LogLevel lowestLevel = LogLevel::Warning;
LogCapture* capture = nullptr;
// Once set, the log goes here and the terminal stays quiet.
std::unique_ptr<spdlog::logger> logFile;
// Where a crash writes its trace: the log file, opened a second time to append to it, or the terminal.
int fatalDescriptor = STDERR_FILENO;

// What one launch may write to its file, and the files of earlier launches kept beside it.
constexpr std::size_t kFileBytes = 1 << 20;
constexpr int kOlderFiles = 3;
// For the date and level that begin each line in the file.
constexpr std::size_t kLineOverhead = 32;
std::size_t bytesWritten = 0;
bool fileIsFull = false;

// A line beyond this is cut short: one that carries a whole damaged record says enough in its first few kilobytes.
constexpr std::size_t kLongestLine = 4096;

// What went to the terminal before the file was opened: the save is opened first, and what it found belongs in the
// file too. Only the latest are kept.
struct EarlyLine {
    spdlog::level::level_enum level;
    std::string text;
};
std::vector<EarlyLine> earlyLines;
constexpr std::size_t kEarlyLinesKept = 100;

// A fault in an update comes back every frame, and would scroll everything else away. The log's own clock is the
// wall's, since it outlives every application.
constexpr double kSecondsBetweenRepeats = 1;
RepeatGate repeats(kSecondsBetweenRepeats);

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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

constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                 spdlog::level::critical};

// The name that the file of the launch `age` launches ago has: log.txt, log.1.txt, log.2.txt...
fs::path OlderFile(const fs::path& file, int age) {
    if (age == 0) return file;
    fs::path older = file;
    older.replace_extension();
    return older += fmt::format(".{}{}", age, file.extension().string());
}

void MakeRoomForALaunch(const fs::path& file) {
    std::error_code ignored;
    fs::remove(OlderFile(file, kOlderFiles), ignored);
    for (int age = kOlderFiles; age > 0; --age) {
        if (fs::exists(OlderFile(file, age - 1), ignored)) fs::rename(OlderFile(file, age - 1), OlderFile(file, age));
    }
}

// Whether the line still fits in this launch's file. The first that does not leaves a line saying so.
bool FitsInFile(std::size_t length) {
    if (!logFile) return true;
    if (fileIsFull) return false;
    bytesWritten += length + kLineOverhead;
    if (bytesWritten + 2 * kLongestLine <= kFileBytes) return true;
    fileIsFull = true;
    logFile->warn("The log of this launch is full; later lines are left out.");
    logFile->flush();
    return false;
}

void Output(spdlog::level::level_enum level, const std::string& text) {
    if (!FitsInFile(text.size())) return;
    Output().log(level, "{}", text);
    if (logFile) return;
    if (earlyLines.size() >= kEarlyLinesKept) earlyLines.erase(earlyLines.begin());
    earlyLines.push_back({level, text});
}

// Async-signal-safe: only write(2) and the backtrace, whose library is loaded before any signal comes.
void WriteText(const char* text) {
    const std::size_t length = std::char_traits<char>::length(text);
    if (write(fatalDescriptor, text, length) < 0) return;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV, a bad memory access";
        case SIGBUS:
            return "SIGBUS, a bad memory access";
        case SIGFPE:
            return "SIGFPE, an arithmetic error";
        case SIGILL:
            return "SIGILL, an illegal instruction";
        case SIGABRT:
            return "SIGABRT, an abort";
        default:
            return "a fatal signal";
    }
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnFatalSignal(int signal) {
    WriteText("\nThe game crashed with ");
    WriteText(SignalName(signal));
    WriteText(". Backtrace:\n");
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), fatalDescriptor);
    // The handler was reset as it was called, so this ends the process as the signal would have.
    raise(signal);
}

}  // namespace

std::optional<std::string> RepeatGate::Pass(std::string_view line, double now) {
    auto seen = lines.find(line);
    if (seen == lines.end()) {
        if (lines.size() >= kLinesRemembered) lines.clear();
        lines.emplace(std::string(line), Seen{now, 0});
        return std::string(line);
    }
    // A clock that went back belongs to a new launch.
    if (now >= seen->second.written && now - seen->second.written < interval) {
        ++seen->second.heldBack;
        return std::nullopt;
    }
    const int heldBack = std::exchange(seen->second.heldBack, 0);
    seen->second.written = now;
    if (heldBack == 0) return std::string(line);
    return fmt::format("{} ({} more since it was last written)", line, heldBack);
}

void Log::SetLevel(LogLevel level) {
    lowestLevel = level;
}

bool Log::ToFile(const fs::path& file) {
    if (fatalDescriptor != STDERR_FILENO) close(std::exchange(fatalDescriptor, STDERR_FILENO));
    if (file.empty()) {
        logFile.reset();
        return true;
    }
    try {
        MakeRoomForALaunch(file);
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
        auto logger = std::make_unique<spdlog::logger>("game", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        // What comes before a crash is what is read first.
        logger->flush_on(spdlog::level::warn);
        logFile = std::move(logger);
        bytesWritten = 0;
        fileIsFull = false;
        for (const EarlyLine& line : std::exchange(earlyLines, {})) Output(line.level, line.text);
        const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (descriptor >= 0) fatalDescriptor = descriptor;
        return true;
    } catch (const spdlog::spdlog_ex& error) {
        logFile.reset();
        LOG_WARNING("Cannot write the log to {}: {}", file.string(), error.what());
        return false;
    }
}

bool Log::AppendTo(const fs::path& file, std::string_view line) {
    std::ofstream log(file, std::ios::app);
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    log << fmt::format("{:%Y-%m-%d %H:%M:%S} error: {}\n", local, Printable(line));
    return static_cast<bool>(log.flush());
}

bool Log::IsOn(LogLevel level) {
    return level >= lowestLevel || capture;
}

std::string Log::Printable(std::string_view line) {
    std::string text;
    text.reserve(std::min(line.size(), kLongestLine) + 16);
    std::size_t used = 0;
    for (; used < line.size() && text.size() < kLongestLine; ++used) {
        const auto byte = static_cast<unsigned char>(line[used]);
        if (byte == '\n') {
            text += "\\n";
        } else if (byte == '\t') {
            text += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            text += fmt::format("\\x{:02x}", byte);
        } else {
            text += static_cast<char>(byte);
        }
    }
    if (used == line.size()) return text;
    // A cut in the middle of a character would leave a byte that is no text.
    while (used > 0 && (static_cast<unsigned char>(line[used]) & 0xC0) == 0x80) {
        --used;
        text.pop_back();
    }
    return fmt::format("{}... ({} bytes more)", text, line.size() - used);
}

void Log::Write(LogLevel level, std::string_view line) {
    const std::string text = Printable(line);
    if (capture) {
        capture->lines.push_back({level, text});
    } else if (IsOn(level)) {
        // With the info level on in the terminal, somebody is reading along and nothing is held back.
        if (lowestLevel == LogLevel::Info && !logFile) return Output(kLevels[static_cast<int>(level)], text);
        if (const std::optional<std::string> due = repeats.Pass(text, WallSeconds())) {
            Output(kLevels[static_cast<int>(level)], *due);
        }
    }
}

void Log::WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    Write(level, fmt::vformat(pattern, arguments));
}

void Log::Always(std::string_view line) {
    const std::string text = Printable(line);
    if (capture) return capture->lines.push_back({LogLevel::Info, text});
    Output().info("{}", text);
    Output().flush();
}

void Log::TraceFatalSignals() {
    // The first backtrace loads the library that unwinds, which is no work for a signal handler.
    std::array<void*, 1> frame{};
    backtrace(frame.data(), 1);
    // A stack that has overflowed leaves no room for the handler, which runs on a stack of its own.
    static std::vector<char> handlerStack(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

LogCapture::LogCapture() : outer(std::exchange(capture, this)) {}

LogCapture::~LogCapture() {
    capture = outer;
}

int LogCapture::Count(std::string_view text) const {
    return std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace engine
