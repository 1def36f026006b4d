/*
 * Serves reads from an in-memory cache and mirrors each change to an SQLite table. A setter
 * changes the cache first and then calls persist, which writes the row at once, inside an open
 * batch transaction, or queues the key when writing fails. The queue holds keys only, and
 * write_row takes the current value from the cache, so a late write stores the newest state. No
 * timer drives the retries: a later change, the end of a batch, a checkpoint or the destructor
 * starts them.
 */
#include "platform/store/cached_sqlite_store.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "platform/store/store_messages.h"
#include "platform/store/store_schema.h"

namespace sk::store_detail {
namespace {

constexpr auto retry_interval = std::chrono::seconds(1);

// Binds parameter 1 of either statement. SQLITE_STATIC makes SQLite keep the pointer without
// copying, so the key's bytes must stay put until the statement has been stepped.
void bind_key(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

CachedSqliteStore::CachedSqliteStore(Connection db, std::string label, StoreValues values, std::string problem)
    : db_(std::move(db)), label_(std::move(label)), cache_(std::move(values)) {
    if (db_) {
        int code = SQLITE_OK;
        upsert_ = prepare(db_.get(), upsert_sql, code);
        if (upsert_) delete_ = prepare(db_.get(), delete_sql, code);
        if (!upsert_ || !delete_) {
            spdlog::error("store {}: cannot prepare writes: {}", label_, describe(db_.get(), code));
            problem = problem_for(code);
            // The statements go before the connection, because SQLite wants them finalized before
            // it closes. With db_ null the store then falls into the memory-only case below.
            upsert_.reset();
            delete_.reset();
            db_.reset();
        }
    }
    if (!db_) {
        writable_ = false;
        problem_ = problem.empty() ? std::string(unsaved_notice) : std::move(problem);
    }
}

CachedSqliteStore::~CachedSqliteStore() {
    if (db_ && batch_open_) exec(db_.get(), "COMMIT");
    if (db_ && !pending_.empty()) flush_pending();
}

// True for a key of either kind, so get_int can still return its fallback for a key that exists.
bool CachedSqliteStore::has_key(std::string_view key) const { return cache_.find(key) != cache_.end(); }

std::int32_t CachedSqliteStore::get_int(std::string_view key, std::int32_t fallback) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : fallback;
}

std::string CachedSqliteStore::get_string(std::string_view key, std::string_view fallback) const {
    return std::string(view_string(key, fallback));
}

std::string_view CachedSqliteStore::view_string(std::string_view key, std::string_view fallback) const {
    const auto it = cache_.find(key);
    if (it != cache_.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return fallback;
}

void CachedSqliteStore::set_int(std::string_view key, std::int32_t value) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), value);
    } else {
        const auto* number = std::get_if<std::int32_t>(&it->second);
        // An unchanged value costs no write and leaves the revision alone. A key holding text does
        // not match here and becomes an integer.
        if (number && *number == value) return;
        it->second = value;
    }
    persist(key);
}

void CachedSqliteStore::set_string(std::string_view key, std::string_view value) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), std::string(value));
    } else {
        auto* text = std::get_if<std::string>(&it->second);
        if (text && *text == value) return;
        if (text)
            text->assign(value);  // keeps its room: rewriting a counter allocates nothing
        else
            it->second = std::string(value);
    }
    persist(key);
}

void CachedSqliteStore::delete_key(std::string_view key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    // The key is already out of the cache, which is how write_row knows to delete the row rather
    // than upsert it.
    persist(key);
}

std::vector<PrefStore::Entry> CachedSqliteStore::entries() const {
    std::vector<Entry> list;
    list.reserve(cache_.size());
    for (const auto& [key, value] : cache_) {
        Entry entry;
        entry.key = key;
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entry.int_value = *number;
        } else {
            entry.is_int = false;
            entry.text_value = std::get<std::string>(value);
        }
        list.push_back(std::move(entry));
    }
    // Keys compare character by character, so "level10" comes before "level2".
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return list;
}

void CachedSqliteStore::checkpoint() {
    if (!db_) return;
    // Unlike the setters, this does not wait for next_retry_. Inside a batch the queue is left
    // alone, since flush_pending needs a transaction of its own.
    if (batch_depth_ == 0 && !pending_.empty()) flush_pending();
    const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy only means a reader elsewhere holds the log; the next checkpoint gets it.
    if (!succeeded(code) && (code & 0xff) != SQLITE_BUSY)
        spdlog::warn("store {}: checkpoint failed: {}", label_, describe(db_.get(), code));
}

void CachedSqliteStore::begin_batch() {
    if (batch_depth_++ > 0) return;
    batch_keys_.clear();
    if (!db_ || !writable_) return;
    // IMMEDIATE takes the write lock now, so a file locked by another connection shows up here and
    // not at the first set. If it fails, batch_open_ stays false and the batch's keys are queued.
    const int code = exec(db_.get(), "BEGIN IMMEDIATE");
    if (succeeded(code)) {
        batch_open_ = true;
    } else {
        note_failure(code, "(batch)");
    }
}

void CachedSqliteStore::end_batch() {
    // An end without a begin is ignored. With two nested batches the first end takes the depth
    // from 2 to 1 and returns; the second reaches 0 and commits.
    if (batch_depth_ == 0 || --batch_depth_ > 0) return;
    if (batch_open_) {
        batch_open_ = false;
        const int code = exec(db_.get(), "COMMIT");
        if (!succeeded(code)) {
            // Some errors make SQLite roll back by itself. Autocommit being on again means no
            // transaction is left, and a ROLLBACK would itself fail.
            if (!sqlite3_get_autocommit(db_.get())) exec(db_.get(), "ROLLBACK");
            // None of the batch's rows reached the file, so all its keys are queued, including
            // those whose own write had succeeded.
            for (const auto& key : batch_keys_) remember_pending(key);
            note_failure(code, "(batch)");
        }
    }
    batch_keys_.clear();
    // The depth is 0 by now, as flush_pending requires, so keys queued during the batch can go out
    // together.
    if (db_ && !writable_ && std::chrono::steady_clock::now() >= next_retry_) flush_pending();
}

void CachedSqliteStore::persist(std::string_view key) {
    // Counts the change in the cache, whether or not the file takes it, because readers see the
    // cache.
    ++revision_;
    if (!db_) {
        // With no file there is nothing to queue; this flag is what unsaved() reports instead.
        changed_ = true;
        return;
    }
    if (batch_depth_ > 0) {
        batch_keys_.emplace_back(key);
        // A batch whose transaction is gone must not trickle into the file key by key.
        if (!batch_open_) {
            remember_pending(key);
            return;
        }
    }
    if (!writable_) {
        remember_pending(key);
        // After a failure at 10.0 s, a set at 10.4 s is only queued, while one at 11.0 s writes
        // the whole queue. This keeps a failing file from being tried on every set.
        if (std::chrono::steady_clock::now() >= next_retry_) flush_pending();
        return;
    }
    const int code = write_row(key);
    if (succeeded(code)) return;
    remember_pending(key);
    if (batch_open_) {
        // The rollback also undoes the batch's earlier rows, so their keys are queued too. With
        // batch_open_ false, the batch's remaining sets go straight to the queue.
        for (const auto& earlier : batch_keys_) remember_pending(earlier);
        if (!sqlite3_get_autocommit(db_.get())) exec(db_.get(), "ROLLBACK");
        batch_open_ = false;
    }
    note_failure(code, key);
}

// Brings one row in line with the cache: upserts the value if the key is there, deletes the row if
// not. Deleting a row that was never written also ends in SQLITE_DONE, so it counts as success.
int CachedSqliteStore::write_row(std::string_view key) {
    const auto it = cache_.find(key);
    sqlite3_stmt* statement = it == cache_.end() ? delete_.get() : upsert_.get();
    bind_key(statement, key);
    if (it != cache_.end()) {
        if (const auto* number = std::get_if<std::int32_t>(&it->second)) {
            sqlite3_bind_int(statement, 2, kind_int);
            sqlite3_bind_int(statement, 3, *number);
        } else {
            const auto& text = std::get<std::string>(it->second);
            sqlite3_bind_int(statement, 2, kind_text);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    const int code = sqlite3_step(statement);
    // Without the reset the statement could not take new bindings for the next key.
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Writes every key the file is behind on in one transaction, so the file moves from one
// consistent state to the next.
bool CachedSqliteStore::flush_pending() {
    // Set before the attempt, so every call starts a new waiting interval.
    next_retry_ = std::chrono::steady_clock::now() + retry_interval;
    if (!db_ || batch_depth_ > 0) return false;
    int code = exec(db_.get(), "BEGIN IMMEDIATE");
    std::string_view failed_key = "(retry)";
    if (succeeded(code)) {
        // With an empty queue this is just BEGIN and COMMIT, which still tells whether the file
        // can be locked for writing again.
        for (const auto& key : pending_) {
            code = write_row(key);
            if (!succeeded(code)) {
                failed_key = key;
                break;
            }
        }
    }
    if (succeeded(code)) code = exec(db_.get(), "COMMIT");
    if (!succeeded(code)) {
        if (!sqlite3_get_autocommit(db_.get())) exec(db_.get(), "ROLLBACK");
        // The queue is kept whole, which also keeps failed_key valid, as it may point into one of
        // its keys.
        note_failure(code, failed_key);
        return false;
    }
    const std::size_t caught_up = pending_.size();
    pending_.clear();
    note_recovered(caught_up);
    return true;
}

void CachedSqliteStore::note_failure(int code, std::string_view key) {
    // Logged only on the change from working to failing, so repeated retries do not fill the log.
    if (writable_) {
        spdlog::error("store {}: cannot write '{}', progress is kept in memory until writing works: {}", label_,
                      key, describe(db_.get(), code));
    }
    writable_ = false;
    problem_ = problem_for(code);
    next_retry_ = std::chrono::steady_clock::now() + retry_interval;
}

void CachedSqliteStore::note_recovered(std::size_t caught_up) {
    if (!writable_) spdlog::info("store {}: writing works again; {} values caught up", label_, caught_up);
    writable_ = true;
    problem_.clear();
}

void CachedSqliteStore::remember_pending(std::string_view key) {
    // The lookup takes the view as it is, so a string is built only for a key not yet queued.
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
}

}  // namespace sk::store_detail
