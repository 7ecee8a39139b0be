#include "dev/Kills.h"

#include "dev/ChildProcess.h"
#include "dev/Driver.h"
#include "dev/Monkey.h"
#include "dev/Parallel.h"
#include "dev/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Preferences.h"
#include "progress/save/SaveDocuments.h"
#include "progress/save/SaveState.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <mutex>

namespace Dev {

using namespace Island;

namespace {

/// Each run plays in chunks this long, each with a seed of its own.
constexpr float kChunkMinutes = 0.02f;
/// A run that has not reached its moment by then is killed anyway.
constexpr double kLongestRunSeconds = 20 * 60;
/// How many commands that change a file a write is taken to have, until one has been seen. A kill planned within a
/// write comes just before or just after one of them.
constexpr int kUsualCallsInAWrite = 20;

/// Written whole with one call, so that it reaches the file even if the process dies right after.
void Note(int file, const std::string& text)
{
    if (::write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw Failure("cannot note a kill");
}

std::string DigestOf(std::string_view document)
{
    return document.empty() ? "empty" : fmt::format("{:016x}", std::hash<std::string_view>()(document));
}

/// Where and how this run ends.
struct Plan {
    /// Counting the store's writes from the start of the run, from 1.
    int Write = 1;
    /// Within that write: how far into it, as a share of the commands of the write before; a share above 1 may come
    /// after its last command. Nothing for between writes.
    std::optional<double> Share;
    bool AfterTheCall = false;
    /// Between writes: game seconds after the write.
    double Delay = 0;
};

/// Follows the store's file commands during one run, and kills the process at the planned moment. The store writes on
/// a thread of its own, while the run plays on the main one; each side holds `Mutex` while it looks or changes.
struct Watch {
    Watch(const Plan& planned, int notes, const std::string& checked, DateTime date)
        : Planned(planned), Notes(notes), Durable(checked), Next(checked), Date(date)
    {
    }

    std::mutex Mutex;
    Plan Planned;
    int Notes;
    int WritesBegun = 0;
    int CallsInWrite = 0;
    int CallsInLastWrite = kUsualCallsInAWrite;
    /// Within the planned write, the command that the kill comes at.
    std::optional<int> KillCall;
    bool InWrite = false;
    /// The record on disk. It starts as the one that the run was checked to start with.
    std::string Durable;
    /// The record that the next write carries, and the one that the write under way carries.
    std::string Next;
    std::string Pending;
    std::optional<double> KillAt;
    /// The game's times at the end of the last frame.
    double RealNow = 0;
    DateTime Date;

    [[noreturn]] void Kill(const std::string& where)
    {
        std::string expected = Durable;
        if (InWrite && Pending != Durable)
            expected += " " + Pending;
        Note(Notes, fmt::format("{} {}.{} {:.0f} {} {}\n", where, WritesBegun, CallsInWrite, RealNow,
                                Date.ToIsoString(), expected));
        ::kill(::getpid(), SIGKILL);
        std::abort();
    }

    void BeforeCall()
    {
        if (InWrite && CallsInWrite == KillCall && !Planned.AfterTheCall)
            Kill("within");
    }

    void AfterCall()
    {
        if (InWrite && CallsInWrite++ == KillCall)
            Kill("within");
    }

    /// Called as the store begins a write of these entries.
    void Observe(const Engine::Preferences::Changes& changes)
    {
        const auto record = changes.find(Common::SaveUtils::saveKey);
        if (record != changes.end())
            Next = DigestOf(record->second.value_or(""));
    }

    void WriteBegins()
    {
        InWrite = true;
        CallsInWrite = 0;
        ++WritesBegun;
        if (WritesBegun == Planned.Write && Planned.Share)
            KillCall = static_cast<int>(*Planned.Share * CallsInLastWrite);
        // Playing back what an earlier run left unfinished restores the record on disk.
        Pending = std::exchange(Next, Durable);
    }

    void WriteEnds()
    {
        // The write had fewer commands than planned, so the kill comes as it ends.
        if (KillCall)
            Kill("after");
        // A journal that was only looked at, and then deleted, was an earlier run's write rolled back.
        if (InWrite)
            Durable = Pending;
        InWrite = false;
        Next = Durable;
        CallsInLastWrite = CallsInWrite;
        if (WritesBegun == Planned.Write && !KillAt)
            KillAt = RealNow + Planned.Delay;
    }

    /// On the main thread, after each frame.
    void Look()
    {
        RealNow = Time::RealNow();
        Date = Clock::UtcNow();
        if (KillAt && RealNow >= *KillAt)
            Kill("between");
        if (RealNow > kLongestRunSeconds)
            Kill("late");
    }
};

/// Made anew in each run.
std::unique_ptr<Watch> watch;

/// Runs `look` with the watch held.
template <typename Look>
auto Watching(Look&& look)
{
    const std::scoped_lock lock(watch->Mutex);
    return look(*watch);
}

/// A file system for the store that reports to the watch. It passes every command on to the usual one.
struct WatchedFile {
    sqlite3_file Base;
    sqlite3_file* Real;
    bool IsJournal;
};

sqlite3_vfs* usual = nullptr;
sqlite3_vfs watched;
sqlite3_io_methods watchedMethods;

sqlite3_file* RealOf(sqlite3_file* file)
{
    return reinterpret_cast<WatchedFile*>(file)->Real;
}

template <typename Call>
int Changing(Call&& call)
{
    Watching([](Watch& watch) { watch.BeforeCall(); });
    const int status = call();
    Watching([](Watch& watch) { watch.AfterCall(); });
    return status;
}

int Close(sqlite3_file* file)
{
    sqlite3_file* real = RealOf(file);
    const int status = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return status;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* opened = reinterpret_cast<WatchedFile*>(file);
    opened->Base.pMethods = nullptr;
    opened->Real = static_cast<sqlite3_file*>(sqlite3_malloc(usual->szOsFile));
    if (!opened->Real)
        return SQLITE_NOMEM;
    std::memset(opened->Real, 0, usual->szOsFile);
    // A journal opened only for reading is a look at whether an earlier run left one to be played back.
    opened->IsJournal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 && (flags & SQLITE_OPEN_READWRITE) != 0;
    const int status = usual->xOpen(usual, name, opened->Real, flags, outFlags);
    if (status != SQLITE_OK) {
        sqlite3_free(opened->Real);
        return status;
    }
    if (opened->IsJournal)
        Watching([](Watch& watch) { watch.WriteBegins(); });
    opened->Base.pMethods = &watchedMethods;
    return status;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory)
{
    const int status = Changing([&] { return usual->xDelete(usual, name, syncDirectory); });
    // Deleting the journal is what commits a write.
    if (std::string_view(name).ends_with("-journal"))
        Watching([](Watch& watch) { watch.WriteEnds(); });
    return status;
}

void Install()
{
    usual = sqlite3_vfs_find(nullptr);
    watched = *usual;
    watched.zName = "watched";
    watched.szOsFile = sizeof(WatchedFile);
    watched.xOpen = Open;
    watched.xDelete = Delete;
    watched.pAppData = nullptr;

    watchedMethods = {};
    watchedMethods.iVersion = 1;
    watchedMethods.xClose = Close;
    watchedMethods.xRead = [](sqlite3_file* f, void* to, int amount, sqlite3_int64 at) {
        return RealOf(f)->pMethods->xRead(RealOf(f), to, amount, at);
    };
    watchedMethods.xWrite = [](sqlite3_file* f, const void* from, int amount, sqlite3_int64 at) {
        return Changing([&] { return RealOf(f)->pMethods->xWrite(RealOf(f), from, amount, at); });
    };
    watchedMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        return Changing([&] { return RealOf(f)->pMethods->xTruncate(RealOf(f), size); });
    };
    watchedMethods.xSync = [](sqlite3_file* f, int flags) {
        return Changing([&] { return RealOf(f)->pMethods->xSync(RealOf(f), flags); });
    };
    watchedMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
    };
    watchedMethods.xLock = [](sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); };
    watchedMethods.xUnlock = [](sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); };
    watchedMethods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
    };
    watchedMethods.xFileControl = [](sqlite3_file* f, int op, void* argument) {
        return RealOf(f)->pMethods->xFileControl(RealOf(f), op, argument);
    };
    watchedMethods.xSectorSize = [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); };
    watchedMethods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
    };
    if (sqlite3_vfs_register(&watched, 1) != SQLITE_OK)
        throw Failure("cannot watch the store");
}

/// What the store in `folder` must hold after a kill: one of `expected`, sound. It is checked in a copy in `scratch`,
/// so that the game itself plays back a write left unfinished. Gives the record's digest.
std::string CheckRecord(const std::filesystem::path& folder, const std::filesystem::path& scratch,
                        const std::vector<std::string>& expected)
{
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    for (const char* name : {"preferences.db", "preferences.db-journal", "preferences.db.key"}) {
        if (std::filesystem::exists(folder / name))
            std::filesystem::copy_file(folder / name, scratch / name);
    }
    const Engine::Preferences store(scratch);
    if (store.SetAsideAs())
        throw Failure("the store was damaged");
    if (store.HasKey(fmt::format("{}_Backup1", Common::SaveUtils::saveKey)))
        throw Failure("a record was backed up as damaged");
    const std::string document = store.GetString(Common::SaveUtils::saveKey);
    std::string digest = DigestOf(document);
    if (std::ranges::find(expected, digest) == expected.end())
        throw Failure(fmt::format("the record is {}, not {}", digest, Strings::Join(expected, " or ")));
    if (!document.empty() && Common::SaveUtils::ReadPlayerDocument(document).WasRepaired)
        throw Failure("the record needed repair");
    return digest;
}

Plan PlanFor(Random& random)
{
    Plan plan;
    plan.Write = random.Next(1, 4);
    if (random.Next(4) > 0) {
        plan.Share = random.Range(0, 1.2f);
        plan.AfterTheCall = random.Next(2) == 1;
    } else {
        plan.Delay = random.Range(0, 20);
    }
    return plan;
}

/// One run on `folder` that ends in a kill. Notes the records that may survive it in `notes`.
void PlayUntilKilled(const App::Options& options, const Plan& plan, int seed, int notes, const std::string& checked)
{
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    watch = std::make_unique<Watch>(plan, notes, checked, options.Date.value_or(ThisMinute()));
    Install();
    Engine::Preferences::ObserveWrites(
        [](const Engine::Preferences::Changes& changes) { Watching([&](Watch& watch) { watch.Observe(changes); }); });
    Player::SetFrameStepper([] {
        Engine::Preferences::WaitForWrites();
        Frame::Step();
        Watching([](Watch& watch) { watch.Look(); });
    });
    HeadlessSession session(options);
    session.Launch();
    for (int chunk = 0;; ++chunk)
        ReleaseMonkey(kChunkMinutes, seed * 7919 + chunk);
}

/// Kills on one data folder, each run checking what the one before left. Gives how many came where, as words in pairs.
std::string KillRepeatedly(App::Options options, int seed, int kills, bool trace)
{
    const Engine::TemporaryFolder scratch;
    options.DataFolder = scratch.Path() / "data";
    std::filesystem::create_directories(options.DataFolder);
    const std::filesystem::path notesFile = scratch.Path() / "notes";
    Random random(seed);
    std::vector<std::string> expected = {"empty"};
    std::map<std::string, int> where;
    for (int kill = 0; kill < kills; ++kill) {
        const Plan plan = PlanFor(random);
        options.Seed = seed * 1000 + kill;
        std::filesystem::remove(notesFile);
        ChildProcess run([&]() -> std::string {
            const std::string checked = CheckRecord(options.DataFolder, scratch.Path() / "check", expected);
            const int notes = ::open(notesFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            PlayUntilKilled(options, plan, static_cast<int>(options.Seed.value()), notes, checked);
            return "";
        });
        if (run.Join())
            throw Failure("a run was not killed");
        const std::optional<std::string> note = Files::Read(notesFile);
        if (!note || note->empty())
            throw Failure(fmt::format("run {} of seed {} failed before its kill", kill, seed));
        std::vector<std::string> words = Strings::SplitNonEmpty(Strings::Trim(*note), ' ');
        ++where[words.at(0)];
        if (trace)
            fmt::print(stderr, "seed {} kill {}: {}", seed, kill, *note);
        // The clock runs on from where the run was killed.
        options.Date = DateTime::ParseIso(words.at(3));
        expected.assign(words.begin() + 4, words.end());
    }
    ChildProcess last([&]() -> std::string {
        CheckRecord(options.DataFolder, scratch.Path() / "check", expected);
        return "";
    });
    if (!last.Join())
        throw Failure(fmt::format("the record left by the last kill of seed {} is wrong", seed));
    std::string text;
    for (const auto& [name, count] : where)
        text += fmt::format(" {} {}", name, count);
    return text;
}

} // namespace

int RunKills(App::Options options, const KillRequest& request)
{
    // Printed, so that a failing seed can be played again.
    options.Date = options.Date.value_or(ThisMinute());
    const int firstSeed = static_cast<int>(options.Seed.value_or(1));
    fmt::print("launch --seed {}\nlaunch --date {}\n", firstSeed, options.Date->ToIsoString());

    std::map<std::string, int> where;
    int passedSeeds = 0;
    const int seeds = std::max(1, request.Kills / request.KillsPerSeed);
    const bool allPassed = RunInParallel(
        seeds, request.Jobs,
        [&](int index) { return KillRepeatedly(options, firstSeed + index, request.KillsPerSeed, request.Trace); },
        [&](const std::string& result) {
            ++passedSeeds;
            const std::vector<std::string> words = Strings::SplitNonEmpty(result, ' ');
            for (std::size_t word = 0; word + 1 < words.size(); word += 2)
                where[words[word]] += std::stoi(words[word + 1]);
        });
    int total = 0;
    for (const auto& [name, count] : where)
        total += count;
    fmt::print("kills: {} checked on {} of {} seeds: {} within a write, {} between writes, {} after a long wait\n",
               total, passedSeeds, seeds, where["within"] + where["after"], where["between"], where["late"]);
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Dev
