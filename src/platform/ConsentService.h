#pragma once

#include "engine/core/Enum.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Obtained means that the player has answered, whichever way.
ENGINE_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

struct ConsentError {
    int Code = 0;
    std::string Message;
};

/// Finds out whether the player must be asked about personalised adverts, asks, and remembers the answer.
class ConsentService {
public:
    struct Request {
        bool UnderAgeOfConsent = false;
        std::vector<std::string> TestDeviceIDs;
        /// Has a test device treated as if it were in the European Economic Area.
        bool PretendToBeInEEA = false;
    };
    using Answer = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~ConsentService() = default;

    virtual void Update(const Request& request, Answer answer) = 0;
    virtual ConsentStatus Status() const = 0;
    /// The player has agreed, or need not be asked.
    virtual bool AllowsPersonalisedAds() const = 0;

    virtual void ShowFormIfRequired(Answer dismissed) = 0;
    virtual void ShowPrivacyOptions(Answer dismissed) = 0;
    virtual bool IsFormOpen() const = 0;
    virtual void Reset() = 0;
};

ConsentService& Consent();

} // namespace Platform
