/*
 * Finds asset files under one root folder and reads them; ReadAsset goes through FindAsset, so the
 * checks on a name hold for both.
 */
#include "engine/assets.h"

#include <algorithm>

#include "engine/platform/files.h"

namespace cardhall {

namespace fs = std::filesystem;

const fs::path& AssetRoot() {
    static const fs::path root = [] {
        // Both the file name and its folder are dropped: /opt/game/bin/cardhall gives /opt/game.
        const fs::path prefix = fs::canonical("/proc/self/exe").parent_path().parent_path();
        const fs::path installed = prefix / "share" / "cardhall" / "assets";
        return fs::exists(installed) ? installed : prefix / "assets";
    }();
    return root;
}

std::optional<fs::path> FindAsset(std::string_view path, std::string_view extension) {
    const fs::path relative = std::string(path).append(extension);
    // An absolute path would replace the root in the join below, a zero byte would end the path
    // early for the system, and a ".." part would climb out. A name such as "a..b" has no such
    // part and passes.
    const bool escapes = relative.is_absolute() || path.find('\0') != path.npos ||
                         std::ranges::any_of(relative, [](const fs::path& part) { return part == ".."; });
    std::error_code ignored;
    if (escapes || !fs::is_regular_file(AssetRoot() / relative, ignored)) return std::nullopt;
    return AssetRoot() / relative;
}

std::optional<std::string> ReadAsset(std::string_view path, std::string_view extension) {
    const auto file = FindAsset(path, extension);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

}  // namespace cardhall
