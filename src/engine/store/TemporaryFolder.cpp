/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/store/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "save-XXXXXX";
    // mkdtemp writes the final name into `pattern` itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
