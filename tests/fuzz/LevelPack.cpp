// A pack of levels, and the cell tokens of each level's layout.
#include "level/rules/LevelPack.h"

#include "FuzzInput.h"
#include "engine/storage/Documents.h"
#include "level/rules/CellToken.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    (void)Island::CellToken::TryParse(text);
    Island::LevelPack pack;
    try {
        pack = Engine::FromJson<Island::LevelPack>(text);
    } catch (const Engine::DocumentError&) {
        return 0;
    }
    (void)pack.ToDocument();
    // The game asks a pack that it loaded by a level's number for that level.
    for (const int levelNumber : {1, 50, 2200})
        (void)pack.GetLevel(pack.LevelGroup, levelNumber);
    for (const Island::LevelPtr& level : pack.Levels()) {
        level->SetupLayout();
        for (const auto& column : level->Layout)
            for (const std::string& cell : column)
                (void)Island::CellToken::Parse(cell);
    }
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("LevelPack", Run);

} // namespace
