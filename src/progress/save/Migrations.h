#pragma once

namespace Common::SaveUtils {

/// Brings a record of an older version, or a new one, up to date. Its version number stays until the next save.
void MigrateLiveRecord();

} // namespace Common::SaveUtils
