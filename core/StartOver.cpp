#include "core/StartOver.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/store/store_copy.h"

namespace sk {

StartOverResult start_over(Engine& e, const std::string& progress_file) {
    StartOverResult r;
    PrefStore& store = e.store();
    if (!progress_file.empty() && progress_file != ":memory:") {
        store.checkpoint();  // values still waiting for the file reach it before it is copied
        const auto copy = keep_copy_of_store(progress_file, r.error);
        if (!copy) {
            spdlog::error("start over: no copy of the progress could be kept, nothing was cleared: {}", r.error);
            return r;
        }
        r.kept_copy = *copy;
    }
    {
        PrefBatch all(store);  // all of it goes at once, or none of it
        for (const PrefStore::Entry& entry : store.entries()) store.delete_key(entry.key);
    }
    r.cleared = true;
    spdlog::info("started over{}", r.kept_copy.empty() ? "" : "; the old progress was kept as " + r.kept_copy);
    return r;
}

}  // namespace sk
