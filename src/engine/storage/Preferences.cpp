#include "engine/storage/Preferences.h"

#include "engine/core/Dispatcher.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/DiskQueue.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <future>
#include <memory>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr size_t kSecretSize = 32;
constexpr const char* kSecretSuffix = ".key";
constexpr const char* kJournalSuffix = "-journal";

/// The file's content is at fault, not the disk.
struct DamageError : StorageError {
    using StorageError::StorageError;
};

fs::path WithSuffix(fs::path file, const char* suffix)
{
    return file += suffix;
}

/// An open store file. Closing it rolls back a transaction that was not committed.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const fs::path& file) : _name(file.string())
    {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        _connection.reset(opened);
        Check(status);
        Run("CREATE TABLE IF NOT EXISTS entries (name BLOB PRIMARY KEY, sealed BLOB NOT NULL)");
    }

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {})
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        for (int position = 1; const std::string_view argument : arguments)
            Check(sqlite3_bind_blob64(statement, position++, argument.data(), argument.size(), SQLITE_STATIC));

        std::vector<Row> rows;
        while (Check(sqlite3_step(statement)) == SQLITE_ROW)
            rows.push_back(CurrentRow(statement));
        return rows;
    }

private:
    static Row CurrentRow(sqlite3_stmt* statement)
    {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        return row;
    }

    int Check(int status) const
    {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        const std::string message = fmt::format("Cannot use {}: {}", _name, sqlite3_errstr(status));
        // Our statements are fixed, so a plain error means that the table is not the one we made.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
            throw DamageError(message);
        throw StorageError(message);
    }

    std::string _name;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

/// Set before the first write, and read on the disk's thread.
std::function<void(const Preferences::Changes&)> writeObserver;

} // namespace

/// Writes one store file, on the disk's thread. What a write could not store goes with the next one.
class Preferences::Writer {
public:
    Writer(fs::path file, std::string secret) : _file(std::move(file)), _secret(std::move(secret)) {}

    void Write(Changes changes)
    {
        // Where both have an entry, the newer value stays.
        changes.merge(_unwritten);
        _unwritten.clear();
        if (changes.empty())
            return;
        try {
            Database database(_file);
            if (writeObserver)
                writeObserver(changes);
            database.Run("BEGIN IMMEDIATE");
            for (const auto& [name, value] : changes) {
                // The name is part of the key, so a sealed value cannot be moved to another entry.
                if (value)
                    database.Run("REPLACE INTO entries VALUES (?, ?)", {name, Seal(*value, _secret + name)});
                else
                    database.Run("DELETE FROM entries WHERE name = ?", {name});
            }
            database.Run("COMMIT");
        } catch (...) {
            _unwritten = std::move(changes);
            throw;
        }
    }

private:
    fs::path _file;
    std::string _secret;
    Changes _unwritten;
};

Preferences::Preferences(const fs::path& folder) : _file(folder / "preferences.db")
{
    WaitForWrites();
    const fs::path secretFile = WithSuffix(_file, kSecretSuffix);
    if (auto stored = Files::Read(secretFile))
        _secret = std::move(*stored);
    else if (std::error_code ignored; fs::exists(secretFile, ignored))
        throw StorageError(fmt::format("Cannot read {}", secretFile.string()));

    // A store of no bytes beside a key of its own has been emptied since it was written: what it held is lost, as in a
    // damaged one.
    const auto wasEmptied = [&] {
        std::error_code ignored;
        return !_secret.empty() && fs::file_size(_file, ignored) == 0;
    };
    if (std::error_code ignored; fs::exists(_file, ignored) && (wasEmptied() || !ReadSoundEntries()))
        SetAside();
    if (_secret.empty()) {
        _secret = SecretRandomBytes(kSecretSize);
        Files::WriteAtomically(secretFile, _secret, Files::Readers::OwnerOnly);
    }
    _writer = std::make_shared<Writer>(_file, _secret);
    Flush();
}

Preferences& Preferences::Shared()
{
    static Preferences shared;
    return shared;
}

std::string Preferences::GetString(const std::string& name, std::string_view fallback) const
{
    const auto entry = _values.find(name);
    return entry == _values.end() ? std::string(fallback) : entry->second;
}

void Preferences::SetString(const std::string& name, std::string value)
{
    _values[name] = std::move(value);
    _changed.insert(name);
}

void Preferences::DeleteAll()
{
    for (const auto& [name, value] : _values)
        _changed.insert(name);
    _values.clear();
}

void Preferences::Flush()
{
    Changes changes = TakeChanges();
    if (!_writer)
        return;
    std::promise<void> done;
    std::future<void> written = done.get_future();
    DiskQueue::Post([&done, writer = _writer, changes = std::move(changes)]() mutable {
        try {
            writer->Write(std::move(changes));
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    written.get();
}

void Preferences::FlushInBackground(Written written)
{
    Changes changes = TakeChanges();
    if (!_writer) {
        if (written)
            Dispatcher::Post([written = std::move(written)] { written(std::nullopt); });
        return;
    }
    DiskQueue::Post([writer = _writer, changes = std::move(changes), written = std::move(written)]() mutable {
        std::optional<std::string> failure;
        try {
            writer->Write(std::move(changes));
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "the write failed";
        }
        if (written)
            Dispatcher::Post([written = std::move(written), failure = std::move(failure)] { written(failure); });
    });
}

void Preferences::WaitForWrites()
{
    DiskQueue::Wait();
}

void Preferences::ObserveWrites(std::function<void(const Changes&)> observer)
{
    WaitForWrites();
    writeObserver = std::move(observer);
}

Preferences::Changes Preferences::TakeChanges()
{
    Changes changes;
    for (const std::string& name : _changed) {
        const auto entry = _values.find(name);
        changes.emplace(name, entry == _values.end() ? std::nullopt : std::optional(entry->second));
    }
    _changed.clear();
    return changes;
}

/// False when anything in the file was not as we left it.
bool Preferences::ReadSoundEntries()
{
    try {
        Database database(_file);
        const auto rows = database.Run("SELECT name, sealed FROM entries");
        for (const auto& row : rows)
            if (auto value = Unseal(row[1], _secret + row[0]))
                _values[row[0]] = std::move(*value);
        return _values.size() == rows.size() &&
               database.Run("PRAGMA integrity_check") == std::vector<Database::Row>{{"ok"}};
    } catch (const DamageError&) {
        return false;
    }
}

void Preferences::SetAside()
{
    _setAsideAs = Files::UnusedName(_file, "damaged");
    std::error_code error;
    fs::rename(_file, *_setAsideAs, error);
    if (error)
        throw StorageError(fmt::format("Cannot set the damaged {} aside: {}", _file.string(), error.message()));
    // There seldom is a journal; one that stayed would be played into the new store.
    fs::rename(WithSuffix(_file, kJournalSuffix), WithSuffix(*_setAsideAs, kJournalSuffix), error);

    for (const auto& [name, value] : _values)
        _changed.insert(name);
}

} // namespace Engine
