#pragma once

#include <filesystem>

namespace engine {

// A new, empty folder that is deleted with all it holds when this goes: a fresh save for tools and tests.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace engine
