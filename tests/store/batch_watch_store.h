#pragma once
// A store that passes everything to a real one and notes in which batch each key last changed,
// so a test can see that the keys of one purchase reach the file in one transaction, and how
// often each text was read.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store/pref_store.h"

namespace sk::test {

class BatchWatchStore final : public PrefStore {
public:
    explicit BatchWatchStore(std::unique_ptr<PrefStore> inner) : inner_(std::move(inner)) {}

    // True when every key last changed inside one and the same outermost batch.
    bool changed_together(std::initializer_list<std::string_view> keys) const {
        int batch = -1;
        for (const std::string_view key : keys) {
            const auto it = changed_in_.find(std::string(key));
            if (it == changed_in_.end() || it->second == 0) return false;
            if (batch != -1 && it->second != batch) return false;
            batch = it->second;
        }
        return true;
    }

    bool has_key(std::string_view key) const override { return inner_->has_key(key); }
    std::int32_t get_int(std::string_view key, std::int32_t fallback) const override {
        return inner_->get_int(key, fallback);
    }
    void set_int(std::string_view key, std::int32_t value) override {
        note(key);
        inner_->set_int(key, value);
    }
    std::string get_string(std::string_view key, std::string_view fallback) const override {
        ++text_reads_[std::string(key)];
        return inner_->get_string(key, fallback);
    }
    std::string_view view_string(std::string_view key, std::string_view fallback) const override {
        ++text_reads_[std::string(key)];
        return inner_->view_string(key, fallback);
    }
    // How many times the text under `key` was read.
    int text_reads(const std::string& key) const {
        const auto it = text_reads_.find(key);
        return it == text_reads_.end() ? 0 : it->second;
    }
    void set_string(std::string_view key, std::string_view value) override {
        note(key);
        inner_->set_string(key, value);
    }
    void delete_key(std::string_view key) override {
        note(key);
        inner_->delete_key(key);
    }
    std::uint64_t revision() const override { return inner_->revision(); }
    std::vector<Entry> entries() const override { return inner_->entries(); }
    void checkpoint() override { inner_->checkpoint(); }
    bool writable() const override { return inner_->writable(); }
    const std::string& problem() const override { return inner_->problem(); }
    bool unsaved() const override { return inner_->unsaved(); }
    void begin_batch() override {
        if (depth_++ == 0) ++batches_;
        inner_->begin_batch();
    }
    void end_batch() override {
        if (depth_ > 0) --depth_;
        inner_->end_batch();
    }

private:
    void note(std::string_view key) { changed_in_[std::string(key)] = depth_ > 0 ? batches_ : 0; }

    std::unique_ptr<PrefStore> inner_;
    std::map<std::string, int> changed_in_;  // key -> its batch's number, 0 outside any
    int depth_ = 0;
    int batches_ = 0;
    mutable std::map<std::string, int, std::less<>> text_reads_;
};

}  // namespace sk::test
