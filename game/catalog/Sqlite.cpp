/*
 * Runs SQL through handles owned by RAII objects and can hand a finished transaction to one
 * background thread. Opening a file first waits until that thread is idle; Exec then runs whole
 * texts, while Prepare yields one statement to step through. CommitInBackground moves a connection
 * into the Committer's queue, whose thread commits, closes the connection and only then publishes
 * the result in the state shared with the PendingCommit. Failures surface as SqlError, or as the
 * stored exception that Wait returns.
 */
#include "game/catalog/Sqlite.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

namespace game::sql {

namespace {
// Raised before the open is tried, so failed attempts count too; FromImage leaves it alone.
std::atomic<std::uint64_t> g_openCount{0};

// SQLite numbers placeholders from 1, so `index` is 1 for the first one, unlike the column numbers
// below, which start at 0.
void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const Value& v) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(v)) {
        rc = sqlite3_bind_null(stmt, index);
    } else if (auto* i = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(stmt, index, *i);
    } else if (auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(stmt, index, *d);
    } else {
        // Bound with its length so an embedded NUL byte is kept, not a terminator.
        const auto& s = std::get<std::string>(v);
        // SQLITE_TRANSIENT makes SQLite copy the text now, so the caller's values may be gone by
        // the time the statement is stepped.
        rc = sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) throw SqlError(sqlite3_errmsg(db));
}
}  // namespace

void Statement::Finalizer::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SqlError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_.get());
}

bool Statement::IsNull(int col) const {
    return sqlite3_column_type(stmt_.get(), col) == SQLITE_NULL;
}

int Statement::Int(int col) const {
    // sqlite3_column_int keeps the low 32 bits of a larger value: a wrapped number is worse than
    // a failed read.
    const std::int64_t v = sqlite3_column_int64(stmt_.get(), col);
    // 3000000000 is above 2147483647 and throws here; its low 32 bits alone would read as
    // -1294967296.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw SqlError(fmt::format("value {} in column {} is out of range", v, col));
    return static_cast<int>(v);
}

std::int64_t Statement::Int64(int col) const {
    return sqlite3_column_int64(stmt_.get(), col);
}

std::optional<std::string> Statement::Text(int col) const {
    if (IsNull(col)) return std::nullopt;
    // The text is fetched before its length: fetching may convert the value, and
    // sqlite3_column_bytes then gives the size of the converted form.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), col));
    const int n = sqlite3_column_bytes(stmt_.get(), col);
    if (p == nullptr) return std::string();
    return std::string(p, static_cast<std::size_t>(n));
}

int Statement::RequireInt(int col, std::string_view what) const {
    // Tested first, because Int would turn NULL into an ordinary 0.
    if (IsNull(col)) throw SqlError(fmt::format("NULL in column {} ({})", col, what));
    return Int(col);
}

std::string Statement::RequireText(int col, std::string_view what) const {
    auto t = Text(col);
    if (!t) throw SqlError(fmt::format("NULL in column {} ({})", col, what));
    return *t;
}

void Connection::Closer::operator()(sqlite3* db) const {
    // With a Statement still alive, sqlite3_close_v2 puts off the real close until that statement
    // is finalized, so the two may be destroyed in either order. A transaction still open at the
    // close is rolled back.
    sqlite3_close_v2(db);
}

ConnectionSettings& Connection::Settings() {
    // One mutable object for the whole process, read without a lock: set it up before other
    // threads open connections. A change reaches later opens, not connections already made.
    static ConnectionSettings settings;
    return settings;
}

std::uint64_t Connection::OpenCount() {
    return g_openCount.load();
}

Connection Connection::Open(const std::filesystem::path& file, bool create) {
    // Waits for every queued commit, whatever file it belongs to, so the new connection finds
    // earlier transactions finished and their locks released.
    WaitForBackgroundCommits();
    g_openCount.fetch_add(1);
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
    Connection c(raw);  // owns the handle even when opening failed
    if (rc != SQLITE_OK) {
        std::string msg = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw SqlError(fmt::format("cannot open {}: {}", file.string(), msg),
                       raw ? sqlite3_extended_errcode(raw) : rc);
    }
    const auto& s = Settings();
    if (sqlite3_busy_timeout(raw, s.busyTimeoutMs) != SQLITE_OK) c.Fail("busy timeout");
    if (!s.checkpointOnClose &&
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
        c.Fail("checkpoint on close");
    }
    // The sync level is not stored in the file, so each new connection has to set it again.
    c.Exec(fmt::format("PRAGMA synchronous = {};", s.synchronous));
    if (s.walAutocheckpoint > 0) {
        c.Exec(fmt::format("PRAGMA wal_autocheckpoint = {};", s.walAutocheckpoint));
    }
    return c;
}

Connection Connection::OpenReadOnly(const std::filesystem::path& file) {
    WaitForBackgroundCommits();
    g_openCount.fetch_add(1);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Connection c(raw);
    if (rc != SQLITE_OK) {
        std::string msg = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw SqlError(fmt::format("cannot open {}: {}", file.string(), msg), rc);
    }
    return c;
}

Connection Connection::FromImage(std::string_view bytes) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection c(raw);
    if (rc != SQLITE_OK) throw SqlError("cannot open an in-memory database", rc);
    // The extra byte keeps the request above zero: sqlite3_malloc64(0) returns null, and an empty
    // image would be reported as out of memory. SQLite's own allocator is required because SQLite
    // frees the buffer.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() + 1));
    if (copy == nullptr) throw SqlError("out of memory for a database image", SQLITE_NOMEM);
    std::copy(bytes.begin(), bytes.end(), copy);
    const int drc = sqlite3_deserialize(
        raw, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
        static_cast<sqlite3_int64>(bytes.size() + 1),
        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);  // frees copy even on error
    if (drc != SQLITE_OK) throw SqlError("the bytes are not a database", drc);
    return c;
}

Connection::~Connection() = default;

// Call it straight after the failing call: SQLite keeps only the latest error of a handle, and
// another call in between may replace it.
void Connection::Fail(std::string_view what) const {
    throw SqlError(fmt::format("{}: {}", what, sqlite3_errmsg(db_.get())),
                   sqlite3_extended_errcode(db_.get()));
}

bool SqlError::IsStorageError() const {
    // The low byte of an extended code is the primary one: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff gives 10, SQLITE_IOERR.
    switch (code_ & 0xff) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

void Connection::RollbackIfOpen() noexcept {
    // Autocommit is off exactly while a transaction is open. SQLite ends the transaction itself on
    // some errors, and a ROLLBACK would then fail. The result is ignored so that the first error
    // remains the one reported.
    if (db_ && sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_exec(db_.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
    }
}

void Connection::Exec(std::string_view sql, const std::vector<Value>& values) {
    sqlite3* db = db_.get();
    // SQLite copies a text that does not end in its NUL before parsing it; once per statement
    // that makes a long batch quadratic. One terminated copy, then each statement from its tail.
    const std::string text(sql);
    const char* p = text.c_str();
    const char* end = p + text.size();
    // Counts across the whole text: if the first statement has two placeholders and the second
    // one, they take values 0 and 1, then value 2.
    std::size_t next = 0;
    try {
        while (p < end) {
            sqlite3_stmt* raw = nullptr;
            const char* tail = nullptr;
            // The +1 counts the closing NUL, which is what spares SQLite its copy. The length
            // parameter is an int, hence the cap.
            const auto length = static_cast<int>(std::min<std::ptrdiff_t>(end - p + 1, INT_MAX));
            if (sqlite3_prepare_v2(db, p, length, &raw, &tail) != SQLITE_OK) {
                throw SqlError(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
            }
            Statement stmt(db, raw);
            // Parsing stops at a NUL, so an embedded one would leave the tail where it was and the
            // loop would never end.
            if (tail == nullptr || tail <= p) throw SqlError("the statement text holds a NUL byte");
            p = tail;
            if (raw == nullptr) continue;  // only blanks or a comment were left
            const int n = sqlite3_bind_parameter_count(raw);
            for (int i = 1; i <= n; ++i) {
                if (next >= values.size()) throw SqlError("fewer values than placeholders");
                Bind(db, raw, i, values[next++]);
            }
            while (stmt.Step()) {
            }
        }
        if (next != values.size()) throw SqlError("more values than placeholders");
    } catch (...) {
        // The failing Statement was finalized during unwinding, and the SqlError already holds its
        // own copy of the message, so the rollback cannot overwrite it.
        RollbackIfOpen();
        throw;
    }
}

// Only the first statement of the text is compiled; whatever follows it is ignored. Errors here do
// not roll back an open transaction, unlike in Exec.
Statement Connection::Prepare(std::string_view sql, const std::vector<Value>& values) {
    sqlite3* db = db_.get();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        Fail("prepare");
    }
    if (raw == nullptr) throw SqlError("empty statement");
    Statement stmt(db, raw);
    const int n = sqlite3_bind_parameter_count(raw);
    if (static_cast<std::size_t>(n) != values.size()) throw SqlError("placeholder count mismatch");
    for (int i = 1; i <= n; ++i) Bind(db, raw, i, values[static_cast<std::size_t>(i - 1)]);
    return stmt;
}

void EnsureJournalMode(Connection& connection) {
    std::string wanted = Connection::Settings().journalMode;
    // Both sides are compared in upper case, since SQLite answers in lower case: "delete" has to
    // match "DELETE".
    for (auto& ch : wanted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string current;
    {
        // The inner block finalizes this query before the mode is changed, so no read is left
        // pending on the connection.
        auto q = connection.Prepare("PRAGMA journal_mode;");
        current = q.Step() ? q.Text(0).value_or("") : "";
    }
    for (auto& ch : current) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (current == wanted) return;
    // SQLite answers with the mode now in force; it keeps the old one when it cannot change
    // (another connection holds the file, or the file system cannot host a WAL).
    auto set = connection.Prepare(fmt::format("PRAGMA journal_mode = {};", wanted));
    std::string now = set.Step() ? set.Text(0).value_or("") : "";
    for (auto& ch : now) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (now != wanted)
        throw SqlError(fmt::format("journal mode stays {} instead of {}", now, wanted));
}

}  // namespace game::sql

namespace game::sql {

struct PendingCommit::State {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::exception_ptr error;
};

bool PendingCommit::Done() const {
    if (!state_) return true;
    std::lock_guard lock(state_->m);
    return state_->done;
}

std::exception_ptr PendingCommit::Wait() const {
    if (!state_) return nullptr;
    std::unique_lock lock(state_->m);
    // The condition is tested before sleeping, so a commit that finished earlier returns at once,
    // and Wait can be called again for the same answer.
    state_->cv.wait(lock, [this] { return state_->done; });
    return state_->error;
}

namespace {

// One thread, commits in the order they were handed over. It lives until the process exits,
// and its destructor finishes what is queued, so a clean exit never drops a commit.
class Committer {
  public:
    static Committer& Instance() {
        static Committer c;
        return c;
    }

    void Push(Connection c, std::shared_ptr<PendingCommit::State> s) {
        std::lock_guard lock(m_);
        // The thread starts with the first commit. It blocks on m_ until Push returns, so it
        // cannot see a half-made entry.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        queue_.push_back({std::move(c), std::move(s)});
        ++unfinished_;
        cv_.notify_all();
    }

    // Must not be called on the committer thread, not even through Open: the running job is still
    // counted, so the wait would never end.
    void WaitIdle() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

    ~Committer() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
            cv_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

  private:
    struct Job {
        Connection c;
        std::shared_ptr<PendingCommit::State> s;
    };

    void Run() {
        std::unique_lock lock(m_);
        for (;;) {
            // Stopping alone does not end the loop; the queue must be empty too, so jobs queued
            // before the destructor still run.
            cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, nothing left
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Unlocked during the disk work, so Push can queue more without waiting for a sync.
            lock.unlock();
            std::exception_ptr error;
            try {
                job.c.Exec("COMMIT;");
            } catch (...) {
                error = std::current_exception();
            }
            {
                // Closed before anyone hears of it: a closed connection has let go of its locks.
                Connection closing = std::move(job.c);
            }
            {
                std::lock_guard done(job.s->m);
                job.s->done = true;
                job.s->error = error;
            }
            job.s->cv.notify_all();
            lock.lock();
            // Lowered only after the connection is closed and the result published, so whoever
            // WaitIdle releases finds the locks gone and Done true.
            --unfinished_;
            idle_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::deque<Job> queue_;
    // Queued jobs plus the one running. An empty queue_ would not do as the idle test, because a
    // job leaves it before its COMMIT starts.
    int unfinished_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

// The connection must have a transaction open; without one the COMMIT fails, and that error comes
// back through Wait rather than from this call.
PendingCommit CommitInBackground(Connection connection) {
    PendingCommit p;
    p.state_ = std::make_shared<PendingCommit::State>();
    if (sqlite3_threadsafe() == 0) {
        // A library built without thread support: commit here.
        try {
            connection.Exec("COMMIT;");
        } catch (...) {
            p.state_->error = std::current_exception();
        }
        // Set without the mutex: no other thread has seen this state yet.
        p.state_->done = true;
        return p;
    }
    Committer::Instance().Push(std::move(connection), p.state_);
    return p;
}

void WaitForBackgroundCommits() {
    Committer::Instance().WaitIdle();
}

}  // namespace game::sql
