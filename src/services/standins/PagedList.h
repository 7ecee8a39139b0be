#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// Rows from `top` downwards, `rowsPerPage` at a time, with arrows under them when there are more. `fillRow` builds one
/// row on a node at its middle.
void BuildPagedList(Node& window, float top, float rowHeight, int rowsPerPage, int rowCount,
                    const std::function<void(Node& row, int index)>& fillRow);

} // namespace Island
