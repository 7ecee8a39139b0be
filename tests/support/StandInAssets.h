#pragma once

#include "engine/core/Assets.h"
#include "engine/core/TemporaryFolder.h"

#include <fstream>

namespace Testing {

/// While it lives, the game's source assets are only the files written here.
class StandInAssets {
public:
    StandInAssets() { Engine::Assets::SetSourceFolder(_folder.Path()); }
    ~StandInAssets() { Engine::Assets::SetSourceFolder(_real); }

    void Write(const std::filesystem::path& relative, std::string_view text) const
    {
        std::filesystem::create_directories((_folder.Path() / relative).parent_path());
        std::ofstream(_folder.Path() / relative) << text;
    }

private:
    std::filesystem::path _real = Engine::Assets::Source("");
    Engine::TemporaryFolder _folder;
};

} // namespace Testing
