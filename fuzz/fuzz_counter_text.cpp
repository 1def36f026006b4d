// Scrambled counter texts as a damaged or edited progress file may hold them. Promises: no
// crash; a counter reads within 0 .. 2^31 - 1; a number the game stores reads back as itself.
#include <charconv>
#include <limits>
#include <string>

#include "core/progress/EncryptionHandler64.h"
#include "core/progress/ScrambledCounter.h"
#include "fuzz_support.h"
#include "platform/random.h"
#include "platform/store/sqlite_pref_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sk;
    constexpr std::string_view target = "counter_text";
    fuzz::quiet();
    static PrefStore& store = *open_pref_store(":memory:", false).store.release();
    static Random random(1);
    const std::string_view text = fuzz::text_of(data, size);

    store.set_string("Golds", text);
    const std::int32_t read = get_counter(store, "Golds");
    fuzz::expect(read >= 0, target, "a counter never reads negative");
    (void)EncryptionHandler64::Decrypt(text);

    // Whatever it read, the game can store and read it again.
    set_counter(store, "Golds", read, random);
    fuzz::expect(get_counter(store, "Golds") == read, target, "a stored counter reads back as itself");

    // A decimal text the scrambler is given comes back as its number when it fits a counter.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 &&
        number <= std::numeric_limits<std::int32_t>::max()) {
        const std::string scrambled = EncryptionHandler64::Encrypt(text, random);
        fuzz::expect(EncryptionHandler64::Decrypt(scrambled) == number, target, "scrambling keeps the number");
    }
    return 0;
}
