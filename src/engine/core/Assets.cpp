#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path Source = VORRABEL_SOURCE_ASSETS;
    fs::path Built = VORRABEL_BUILT_ASSETS;
    fs::path Data;

    /// An installed program finds its assets by the same path from its own folder wherever the whole is moved; any
    /// other uses those of the tree it was built in.
    Folders()
    {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        const fs::path installed = (program.parent_path() / VORRABEL_INSTALLED_ASSETS).lexically_normal();
        if (!error && fs::is_directory(installed, error))
            Source = Built = installed;
    }
};

Folders& TheFolders()
{
    static Folders folders;
    return folders;
}

} // namespace

fs::path Source(const fs::path& relative)
{
    return TheFolders().Source / relative;
}

fs::path Built(const fs::path& relative)
{
    return TheFolders().Built / relative;
}

std::optional<std::string> ReadText(const fs::path& relative)
{
    std::ifstream file(Source(relative), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void SetSourceFolder(fs::path folder)
{
    TheFolders().Source = std::move(folder);
}

const fs::path& DataFolder()
{
    return TheFolders().Data;
}

void SetDataFolder(fs::path folder)
{
    TheFolders().Data = std::move(folder);
}

} // namespace Engine::Assets
