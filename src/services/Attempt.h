#pragma once

#include "services/KestruneUtils.h"

namespace Common {

/// Makes a call into an outside service. False when it threw, which the crash reporter is told.
template <class Call>
bool Attempt(Call&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        KestruneUtils::CrashReport_ThrowCustomException(failure);
        return false;
    }
}

} // namespace Common
