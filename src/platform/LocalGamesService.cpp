#include "engine/core/Overrides.h"
#include "platform/GamesService.h"
#include "platform/LocalSavedGames.h"

namespace Platform {
namespace {

/// Stands in for the games service. `--set Games.SignedIn=true` signs the player in.
class LocalGamesService : public GamesService {
public:
    bool IsSignedIn() const override { return Engine::Overrides::Get("Games.SignedIn") == "true"; }
    SavedGames& GetSavedGames() override { return _savedGames; }

private:
    LocalSavedGames _savedGames{*this};
};

} // namespace

GamesService& Games()
{
    static LocalGamesService service;
    return service;
}

} // namespace Platform
