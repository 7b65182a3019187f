/*
 * Makes a uniquely named folder under the system's temporary path and removes it with all its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cardhall {

// An empty folder that lasts as long as this object.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the name must be a writable string and is
        // only final after the call.
        std::string name = std::filesystem::temp_directory_path() / "cardhall-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("can't create " + name);
        _path = name;
    }

    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    // A copy would delete the same folder a second time, while the other still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace cardhall
