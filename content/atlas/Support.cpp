/*
 * Holds the file, text and thread helpers that the rest builds on. Failures are thrown as
 * exceptions, and ParallelFor carries those of its worker threads back to the caller.
 */
#include "Support.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <thread>

namespace Atlas {

std::string ReadFile(const fs::path& file)
{
    // The size is taken beforehand, so a file that shrinks in between gives a short read and
    // fails.
    std::string content(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        Fail("cannot read {}", file.string());
    return content;
}

void WriteFile(const fs::path& file, std::string_view content)
{
    // The draft lies in the same folder, so the rename stays within one file system and replaces
    // the old file in one step.
    const fs::path draft = file.string() + ".tmp";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes the rest, so the check must come after it. It also catches a failed opening,
    // as the stream keeps its error state.
    stream.close();
    if (!stream)
        Fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view ending)
{
    if (!fs::is_directory(folder))
        Fail("there is no folder {}", folder.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> words;
    // When the last word reaches the end of the text, end is npos; substr then stops at the end
    // and the next search ends the loop.
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<double> ParseNumbers(std::string_view text, size_t count)
{
    const auto words = Split(text, " ,\t\r\n");
    std::vector<double> numbers;
    for (const auto& word : words) {
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, so "12px" is refused. from_chars also accepts "inf" and
        // "nan", which isfinite turns away.
        if (error == std::errc{} && *end == '\0' && std::isfinite(number))
            numbers.push_back(number);
    }
    // Both counts matter: "1 x 2" holds two numbers but three words, and must not pass as two
    // numbers.
    if (words.size() != count || numbers.size() != count)
        Fail("\"{}\" is not {} numbers", text, count);
    return numbers;
}

std::string Digest(std::string_view content)
{
    // Zeros pad the digest to a fixed 16 digits, so digests joined into one text keep their
    // bounds.
    return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    // Each index has its own place, so no lock is needed. After a failure the remaining indices
    // are still worked through.
    std::vector<std::exception_ptr> failures(count);
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    // The calling thread takes turns as well, hence the 1: three items on eight cores start two
    // workers. If the number of cores is unknown, it is given as 0 and the caller does everything.
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(takeTurns);
    takeTurns();
    // Clearing joins the threads, which must happen before the failures are read.
    workers.clear();
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace Atlas
