#include "services/SocialUtils.h"

#include "platform/GamesService.h"

namespace Common::SocialUtils {

bool IsLoggedIntoGameHub()
{
    return Platform::Games().IsSignedIn();
}

} // namespace Common::SocialUtils
