/*
 * Reads files whole, and replaces them by way of a draft that takes the old file's name only once
 * it is complete and on disk.
 */
#include "engine/platform/files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace cardhall {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // The rest of a short write goes out in the next round; a zero counts as failure, so the
        // loop can't spin.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(static_cast<size_t>(size), '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file has shrunk since it was measured; an empty file gives an empty string.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // Beside the target, since rename can't cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    // Synced before the rename, or a crash could leave the new name on incomplete contents.
    const bool written = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    close(descriptor);

    if (written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace cardhall
