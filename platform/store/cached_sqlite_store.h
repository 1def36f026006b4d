#pragma once
// PrefStore over one SQLite table with a copy of every value in memory: reads never touch the
// file, each set is one autocommit write. When writes fail the game goes on with the copy and
// the failed keys are written again once the file takes writes.
#include <chrono>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "platform/store/pref_store.h"
#include "platform/store/progress_file_lock.h"
#include "platform/store/sqlite_handle.h"
#include "platform/store/store_values.h"

namespace sk::store_detail {

class CachedSqliteStore final : public PrefStore {
public:
    // `db` holds our table and `values` is what it held when opened. A null `db` makes a store
    // that lives in memory only and reports `problem` as the reason it cannot be written.
    CachedSqliteStore(Connection db, std::string label, StoreValues values, std::string problem = {});
    ~CachedSqliteStore() override;
    CachedSqliteStore(const CachedSqliteStore&) = delete;
    CachedSqliteStore& operator=(const CachedSqliteStore&) = delete;

    // Holds `lock` for as long as the store lives, and lets go of it after the file is closed.
    void keep_lock(ProgressFileLock lock) { lock_ = std::move(lock); }

    bool has_key(std::string_view key) const override;
    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const override;
    void set_int(std::string_view key, std::int32_t value) override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override;
    std::string_view view_string(std::string_view key, std::string_view fallback = {}) const override;
    void set_string(std::string_view key, std::string_view value) override;
    void delete_key(std::string_view key) override;
    std::uint64_t revision() const override { return revision_; }
    std::vector<Entry> entries() const override;
    void checkpoint() override;
    bool writable() const override { return writable_; }
    const std::string& problem() const override { return problem_; }
    bool unsaved() const override { return db_ ? !pending_.empty() : changed_; }
    void begin_batch() override;
    void end_batch() override;

private:
    void persist(std::string_view key);
    int write_row(std::string_view key);
    bool flush_pending();
    void note_failure(int code, std::string_view key);
    void note_recovered(std::size_t caught_up);
    void remember_pending(std::string_view key);

    ProgressFileLock lock_;  // first, so it outlives the connection below
    Connection db_;
    Statement upsert_;
    Statement delete_;
    std::string label_;
    StoreValues cache_;
    // Keys whose value in the file is behind the cache.
    std::set<std::string, std::less<>> pending_;
    std::vector<std::string> batch_keys_;
    int batch_depth_ = 0;
    bool batch_open_ = false;
    bool writable_ = true;
    // Set once a value changes in a store that has no file to write it to.
    bool changed_ = false;
    std::uint64_t revision_ = 0;
    std::chrono::steady_clock::time_point next_retry_{};
    std::string problem_;
};

}  // namespace sk::store_detail
