#pragma once

#include "engine/core/Ref.h"

namespace Dev {

/// Checks what must hold whenever the board is at rest. Make one for each level before it starts: it counts the dead.
class BoardAudit : public Engine::Object {
public:
    BoardAudit();

    /// Throws a Failure that names the first thing wrong.
    void Check() const;

private:
    void CheckSurvivors() const;

    int _deaths = 0;
};

} // namespace Dev
