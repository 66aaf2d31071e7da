#pragma once
// A small RAII layer over SQLite: a connection that closes itself, statements that finalize
// themselves, and multi-statement texts run with bound values. Errors become SqlError carrying
// SQLite's own message.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game::sql {

class SqlError : public std::runtime_error {
  public:
    explicit SqlError(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}
    // SQLite's extended result code, 0 when the error is this layer's own.
    int code() const { return code_; }
    // Full storage, a read-only file or folder, a failing disk: what the player can mend.
    bool IsStorageError() const;

  private:
    int code_ = 0;
};

// A value bound to a "?" of a statement text.
using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// Applied to every connection this layer opens. The defaults are the measured choice for one
// connection per operation (docs/catalog.md): a rollback journal with full syncing. WAL loses
// here: closing the last connection either checkpoints (a copy and a sync per operation) or
// leaves a WAL that every later open must scan again.
struct ConnectionSettings {
    // "DELETE", "WAL", ...: set on the file once by EnsureJournalMode (it is stored in the file).
    std::string journalMode = "DELETE";
    // "FULL", "NORMAL", "OFF": per connection.
    std::string synchronous = "FULL";
    // Only for WAL files: whether closing the last connection checkpoints.
    bool checkpointOnClose = true;
    // WAL pages before a commit checkpoints; 0 leaves SQLite's default (1000).
    int walAutocheckpoint = 0;
    int busyTimeoutMs = 3000;
};

class Statement {
  public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;

    // Next row: true while there is one.
    bool Step();
    int ColumnCount() const;
    bool IsNull(int col) const;
    // NULL reads as 0.
    int Int(int col) const;
    std::int64_t Int64(int col) const;
    // NULL reads as no text.
    std::optional<std::string> Text(int col) const;
    // NULL fails the read.
    int RequireInt(int col, std::string_view what) const;
    std::string RequireText(int col, std::string_view what) const;

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

class Connection {
  public:
    // Opens an existing file read-write; never creates one unless create is true.
    static Connection Open(const std::filesystem::path& file, bool create = false);
    // Opens an existing file for reading only (a damaged copy being salvaged).
    static Connection OpenReadOnly(const std::filesystem::path& file);
    // A read-only database over a copy of a file's bytes, to check a file before it is written.
    static Connection FromImage(std::string_view bytes);

    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;
    ~Connection();

    // Runs every statement of the text in order. The "?" placeholders take values from `values`
    // in order across the statements. If a statement fails while a transaction is open, the
    // transaction is rolled back before SqlError is thrown.
    void Exec(std::string_view sql, const std::vector<Value>& values = {});
    // One statement, ready to step.
    Statement Prepare(std::string_view sql, const std::vector<Value>& values = {});

    sqlite3* Handle() const { return db_.get(); }

    static ConnectionSettings& Settings();
    // Connections opened by this process so far; tests use it to see that no connection was made.
    static std::uint64_t OpenCount();

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    explicit Connection(sqlite3* db) : db_(db) {}
    void RollbackIfOpen() noexcept;
    [[noreturn]] void Fail(std::string_view what) const;

    std::unique_ptr<sqlite3, Closer> db_;
};

// Sets the stored journal mode of a file to the configured one (no-op when it already is).
void EnsureJournalMode(Connection& connection);

// A transaction committed on the committer thread, so its disk syncs do not hold up a frame.
// Durability is the connection's own (the same syncs, a few milliseconds later); until the
// commit is done every Open of this process waits for it, so nothing reads or writes around
// it and an earlier write is always in place before a later one starts.
class PendingCommit {
  public:
    PendingCommit() = default;
    // No commit (none was handed over, or it has been settled).
    bool Empty() const { return !state_; }
    // Finished, either way (never blocks).
    bool Done() const;
    // Blocks until finished; null when it committed, else why it did not.
    std::exception_ptr Wait() const;

    struct State;  // the committer thread's side

  private:
    friend PendingCommit CommitInBackground(Connection connection);
    std::shared_ptr<State> state_;
};

// Commits the open transaction of `connection` (and closes it) on the committer thread. A
// failed commit leaves the file as it was before the transaction. The thread is the process's
// own: a child forked while it runs must not hand commits over.
PendingCommit CommitInBackground(Connection connection);
// Blocks until every commit handed over so far is finished.
void WaitForBackgroundCommits();

}  // namespace game::sql
