// The progress file as it may lie on a player's disk: any bytes, with or without a
// write-ahead log beside it. Promises: no crash; a file the store does not keep is set aside
// with its bytes intact (never deleted) and a store starts with only the values that still read
// from it; a file it keeps takes every later write, and those writes are what the next start
// reads.
//
// Input: a 4-byte little-endian length, that many bytes of main file, the rest the WAL (no
// WAL when the rest is empty).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/progress/ScrambledCounter.h"
#include "core/progress/ScrambledCounterKeys.h"
#include "fuzz_support.h"
#include "platform/store/sqlite_pref_store.h"

namespace {

namespace fs = std::filesystem;
constexpr std::string_view target = "store_file";

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sk;
    fuzz::quiet();
    const std::string_view input = fuzz::text_of(data, size);
    std::string_view main_file = input, wal;
    if (input.size() >= 4) {
        const std::size_t length =
            data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::size_t>(data[3]) << 24);
        main_file = input.substr(4, length);
        if (length < input.size() - 4) wal = input.substr(4 + length);
    }

    const fs::path folder = fuzz::scratch_folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    const std::string path = (folder / "progress.db").string();
    write_all(path, main_file);
    if (!wal.empty()) write_all(path + "-wal", wal);

    std::vector<PrefStore::Entry> written;
    {
        StoreOpenResult opened = open_pref_store(path, false);
        fuzz::expect(opened.store != nullptr, target, "open gives a store");
        if (!opened.set_aside_path.empty()) {
            fuzz::expect(read_all(opened.set_aside_path) == main_file, target, "a file set aside keeps its bytes");
            fuzz::expect(opened.store->entries().size() == opened.recovered, target,
                         "after a file is set aside the store holds only the values that still read");
        }
        PrefStore& store = *opened.store;
        for (const std::string_view key : scrambled_counter_keys()) {
            const std::int32_t value = get_counter(store, key);
            fuzz::expect(value >= 0, target, "a counter reads in range");
        }
        if (!store.writable()) return 0;
        // Every key the file held gets a new value, and one more key is added.
        int n = 0;
        for (PrefStore::Entry entry : store.entries()) {
            if (++n > 64) break;
            entry.is_int = !entry.is_int;
            entry.int_value = n;
            entry.text_value = "value " + std::to_string(n);
            written.push_back(entry);
        }
        written.push_back({"FuzzProbe", true, 7, {}});
        {
            PrefBatch batch(store);
            for (const auto& e : written) {
                if (e.is_int)
                    store.set_int(e.key, e.int_value);
                else
                    store.set_string(e.key, e.text_value);
            }
        }
        if (!store.writable()) return 0;
    }
    StoreOpenResult reopened = open_pref_store(path, false);
    fuzz::expect(reopened.set_aside_path.empty(), target, "a file the store kept and wrote opens again");
    for (const auto& e : written) {
        const bool same = e.is_int ? reopened.store->get_int(e.key, -1) == e.int_value
                                   : reopened.store->get_string(e.key) == e.text_value;
        fuzz::expect(same, target, "every write reaches the next start");
    }
    return 0;
}
