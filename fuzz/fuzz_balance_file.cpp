// The balance file the game's numbers are read from. Promises: no crash and no exception other
// than the one that names the file, the key and the problem; a file taken holds numbers in the
// ranges the game plays with.
#include <filesystem>
#include <fstream>

#include "core/BalanceData.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sk;
    constexpr std::string_view target = "balance_file";
    fuzz::quiet();
    const std::string path = (std::filesystem::path(fuzz::scratch_folder()) / "balance.json").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const BalanceData d = load_balance(path);
        fuzz::expect(d.targets.size() == 41, target, "every level has a target");
        for (std::size_t i = 1; i < d.targets.size(); ++i)
            fuzz::expect(d.targets[i] >= 1, target, "a target is a positive number of coins");
        fuzz::expect(d.us.customerInterval >= 0.5f && d.us.customerWaitingTimes.size() >= 6, target,
                     "customers come at a pace and wait");
        fuzz::expect(d.us.perfectHotDog >= d.us.lessBakedHotdog, target, "a perfect hot dog costs no less");
    } catch (const BalanceError& e) {
        fuzz::expect(std::string_view(e.what()).starts_with(path), target, "the problem names the file");
    }
    return 0;
}
