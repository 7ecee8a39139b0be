#pragma once

#include <string>

/// What a script can print, expect and set, by name. All throw for a name that does not exist.
namespace Dev::Values {

/// A list has one entry a line.
std::string Read(const std::string& name);
void Write(const std::string& name, const std::string& value);

/// Whether the value, or any entry of a list, is `wanted`. That may also be ">N", "<N" or "~PART", and a "!" before
/// it asks for the opposite.
bool Matches(const std::string& name, std::string_view wanted);

/// Makes the links that the game opens readable as `link`, in place of opening them.
void CaptureLinks();

} // namespace Dev::Values
