/*
 * Hands a game file's text to the caller's reader, and turns a missing, empty or rejected file
 * into one DocumentError worded for the player.
 */
#include "foundation/util/GameFiles.h"

#include "engine/core/Assets.h"
#include "engine/storage/Documents.h"
#include "services/KestruneUtils.h"

namespace Island::Utils {

void RequireGameFile(std::string_view file, std::string_view part, const std::function<void(std::string_view)>& read)
{
    const std::optional<std::string> text = Assets::ReadText(file);
    const auto damaged = [&](std::string_view how) {
        return DocumentError(fmt::format("the game's {} are damaged, so it cannot be played: {} {}", part, file, how));
    };
    if (!text)
        throw damaged("is missing");
    try {
        if (text->empty())
            throw DocumentError("empty");
        read(*text);
    } catch (const std::exception& failure) {
        // The cause is logged here because the error thrown next leaves it out; empty text comes
        // this way too.
        KestruneUtils::CrashReport_SetCustomLogMessage(fmt::format("{}: {}", file, failure.what()));
        throw damaged("cannot be read");
    }
}

} // namespace Island::Utils
