/*
 * Fills in the backend, audio device, store and seed, and leaves the other fields of
 * EngineServices at their defaults for the caller to set.
 */
#include "platform/headless_services.h"

#include "platform/audio/audio_device.h"
#include "platform/gfx/backend.h"
#include "platform/store/sqlite_pref_store.h"

namespace sk {

EngineServices headless_services(std::uint64_t seed) {
    EngineServices s;
    BackendOptions b;
    b.headless = true;
    b.asset_dir = default_asset_dir();
    s.backend = make_backend(b);
    s.audio = make_audio_device(false);
    // SQLite keeps a ":memory:" database only as long as its connection is open.
    s.store = open_pref_store(":memory:", false).store;
    s.seed = seed;
    return s;
}

}  // namespace sk
