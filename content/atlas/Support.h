#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Atlas {

namespace fs = std::filesystem;

/// A rectangle in game units, y down.
struct Box {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` in front of the message of any failure.
template <class Work>
auto Within(std::string_view place, Work work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

std::string ReadFile(const fs::path& file);

/// Readers of `file` see the old content or the new, never a part.
void WriteFile(const fs::path& file, std::string_view content);

/// The files below `folder` whose names end in `ending`, sorted.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view ending);

/// The non-empty runs of text between separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Exactly `count` numbers, separated by spaces or commas.
std::vector<double> ParseNumbers(std::string_view text, size_t count);

std::string Digest(std::string_view content);

/// Calls `work` for 0..count-1 on all cores. Of several failures, that with the lowest index is thrown.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace Atlas
