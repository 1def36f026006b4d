// The compiled catalogues and the look-up of a shown text in them: numbers taken out and put
// back, rich-text tags kept, files that are not catalogues refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "platform/message_catalogue.h"
#include "platform/numbered_text.h"
#include "platform/text_language.h"

namespace sk::test {
namespace {

// Follows a shown text through translation: its numbers are set aside to form a key, a catalogue
// is searched for that key, and the numbers are put into the entry found. Catalogues are built as
// bytes in memory by compiled(), which feeds the loader directly or is written to a temporary
// folder for the language tests. The chosen language and the catalogue folder are shared by the
// whole process, so the Languages fixture puts them back after each test. The last test covers
// choosing a language on the command line.
struct LookUp {
    const char* shown;        // the text the game sets
    const char* key;          // what the catalogue is searched for
    const char* translation;  // the catalogue's entry for it
    const char* result;       // what the player sees
};

TEST(NumberedText, NumbersBecomePlaceholdersAndComeBackInTheTranslation) {
    // In the grill row the numbers 2 and 4 are kept in reading order, so %2$d fetches 4 and %1$d
    // fetches 2. Digits inside a colour tag belong to the key and are not taken out. A lone
    // percent sign stays single in the key, while the translation writes it as %%.
    const LookUp cases[] = {
        {"等级目标：200金币", "等级目标：%d金币", "Target: %d coins", "Target: 200 coins"},
        {"第3 天", "第%d 天", "Day %d", "Day 3"},
        {"现在：2个烤架，4个位置", "现在：%d个烤架，%d个位置", "%2$d places on %1$d grills", "4 places on 2 grills"},
        {"<color=#40FFE7>钻石</color>或<color=red>5个</color>", "<color=#40FFE7>钻石</color>或<color=red>%d个</color>",
         "<color=#40FFE7>Gold</color> or <color=red>%d</color>", "<color=#40FFE7>Gold</color> or <color=red>5</color>"},
        {"收入+10%", "收入+%d%", "Income +%d%%", "Income +10%"},
        {"没有数字", "没有数字", "No numbers", "No numbers"},
        {"1", "%d", "%d%d", "1"},  // a placeholder with no number left shows nothing
    };
    for (const auto& c : cases) {
        std::string key;
        NumbersInText numbers;
        number_placeholders(c.shown, key, numbers);
        EXPECT_EQ(key, c.key) << c.shown;
        std::string out;
        fill_placeholders(c.translation, numbers, out);
        EXPECT_EQ(out, c.result) << c.shown;
    }
    std::string key;
    NumbersInText numbers;
    // Nine numbers are more than can be set aside, and the overflow is reported by a flag.
    number_placeholders("1 2 3 4 5 6 7 8 9", key, numbers);
    EXPECT_TRUE(numbers.too_many);
    // With the last argument true, empty {} fields become %d as well, so a format template and a
    // finished text share one catalogue key.
    number_placeholders("解锁{}还差{}个", key, numbers, true);
    EXPECT_EQ(key, "解锁%d还差%d个");
}

TEST(NumberedText, TranslationsBecomeFormatTemplatesWithNumberedFields) {
    // Positions change from counting at one to counting at zero, so %2$d becomes {1}. Literal
    // braces are doubled because the format syntax would read them as fields, and %% shrinks to a
    // plain percent sign.
    const std::pair<const char*, const char*> cases[] = {
        {"%d needs %d more", "{0} needs {1} more"},
        {"%2$d before %1$d", "{1} before {0}"},
        {"{braces} 100%%", "{{braces}} 100%"},
    };
    for (const auto& [pattern, format] : cases) EXPECT_EQ(placeholders_to_format(pattern), format) << pattern;
}

// A compiled catalogue as msgfmt lays it out: header, the two string tables, then the strings.
std::string compiled(const std::vector<std::pair<std::string, std::string>>& entries, bool big_endian) {
    std::string out;
    const auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            // The first byte out is the highest for big-endian (shift 24) and the lowest for
            // little-endian (shift 0).
            const int shift = big_endian ? 24 - 8 * i : 8 * i;
            out += static_cast<char>((v >> shift) & 0xff);
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The header is seven words, 28 bytes, and each table row is a length and an offset, 8 bytes.
    // With four entries the tables start at 28 and 60 and the strings at 92.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    // Written in the chosen byte order like every other word, which is how a reader can tell the
    // two orders apart.
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    // The last two words describe the optional hash table; a size of zero means there is none.
    word(0);
    word(0);
    std::string strings;
    // One running offset serves both tables, so strings must be appended in exactly the order
    // their rows are written: all originals, then all translations.
    for (int table = 0; table < 2; ++table)
        for (const auto& e : entries) {
            const std::string& s = table == 0 ? e.first : e.second;
            word(static_cast<std::uint32_t>(s.size()));
            word(at);
            // The stored length leaves out the closing NUL, but the offset has to step over it.
            at += static_cast<std::uint32_t>(s.size()) + 1;
            strings += s;
            strings += '\0';
        }
    return out + strings;
}

TEST(MessageCatalogue, ReadsEitherByteOrderAndSkipsTheHeaderEntry) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"好的", "OK"}, {"关闭", "Close"}, {"未译", ""}};
    for (const bool big : {false, true}) {
        MessageCatalogue c;
        std::string error;
        ASSERT_TRUE(c.load_bytes(compiled(entries, big), error)) << error;
        // Counting and finding differ: three entries are counted, yet only the two with a
        // translation can be found.
        EXPECT_EQ(c.size(), 3u);
        ASSERT_NE(c.find("关闭"), nullptr);
        EXPECT_EQ(*c.find("关闭"), "Close");
        EXPECT_EQ(*c.find("好的"), "OK");
        EXPECT_EQ(c.find("未译"), nullptr) << "an untranslated entry shows the source text";
        EXPECT_EQ(c.find(""), nullptr);
        EXPECT_EQ(c.find("没有"), nullptr);
    }
}

TEST(MessageCatalogue, RefusesWhatIsNotACatalogueAndStaysEmpty) {
    const std::string good = compiled({{"好的", "OK"}}, false);
    std::string wrong_magic = good;
    wrong_magic[0] = 'x';
    std::string far_table = good;
    // Byte 12 is the low byte of the originals' offset in little-endian order, so 28 becomes 127
    // in a file of 54 bytes.
    far_table[12] = '\x7f';  // the originals' table beyond the end of the file
    // The 20-byte cut ends inside the header. Dropping the last four bytes keeps the header and
    // both tables whole but leaves the translation's offset past the end.
    const std::string cases[] = {"", "abc", good.substr(0, 20), good.substr(0, good.size() - 4), wrong_magic,
                                 far_table};
    for (const std::string& bytes : cases) {
        MessageCatalogue c;
        std::string error;
        EXPECT_FALSE(c.load_bytes(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(c.empty());
    }
    MessageCatalogue missing;
    std::string error;
    EXPECT_FALSE(missing.load_file("/nonexistent/xx.mo", error));
    EXPECT_NE(error.find("/nonexistent/xx.mo"), std::string::npos);
}

class Languages : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early. The folder path is empty for tests
    // that wrote no catalogues, and then nothing is deleted.
    ~Languages() override {
        set_language(Language::Chinese);
        set_catalogue_folder("");
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // A folder of compiled catalogues of our own, by language code.
    void catalogues(const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& files) {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("sk-lang-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the folder is put to use.
        for (const auto& [code, entries] : files) std::ofstream(folder / (code + ".mo"), std::ios::binary) << compiled(entries, false);
        set_catalogue_folder(folder.string());
    }
    std::filesystem::path folder;
};

TEST_F(Languages, AnotherLanguageIsOnlyItsCatalogueFile) {
    catalogues({{"fr", {{"成功的一天!", "Une bonne journée !"}, {"关卡获得：%d金币", "Gagné : %d pièces"}}}});
    ASSERT_TRUE(set_language_code("fr"));
    EXPECT_EQ(current_language(), Language::English) << "any language but the game's own";
    EXPECT_EQ(translated("成功的一天!"), "Une bonne journée !");
    // The search is for the text with %d in place of 35, and 35 then fills the French entry.
    EXPECT_EQ(translated("关卡获得：35金币"), "Gagné : 35 pièces");
    EXPECT_EQ(translated("好的"), "好的") << "a text it has not translated stays as the game wrote it";
}

TEST_F(Languages, EnglishWithNoCatalogueIsChosenButShowsTheChineseTexts) {
    catalogues({});
    // Choosing by enum succeeds without a catalogue file, whereas set_language_code refuses a code
    // that has none.
    set_language(Language::English);
    EXPECT_EQ(current_language(), Language::English);
    EXPECT_EQ(translated("成功的一天!"), "成功的一天!");
}

TEST_F(Languages, ATranslationAskingForAFieldTheTextLacksShowsTheGamesOwnWording) {
    // The first entry asks for a third field where the text has two, so the whole translation is
    // dropped in favour of the source wording. The second shows that %d marks a place, not a type:
    // a word can fill it.
    catalogues({{"xx", {{"花费%d个金条\n解锁%d？", "%3$d?"}, {"解锁%d", "Open %d"}}}});
    ASSERT_TRUE(set_language_code("xx"));
    EXPECT_EQ(format_text("花费{}个金条\n解锁{}？", 20, "意大利"), "花费20个金条\n解锁意大利？");
    EXPECT_EQ(format_text("解锁{}", "Italy"), "Open Italy");
}

TEST_F(Languages, TheBuiltEnglishCatalogueTranslatesAndChineseShowsTheSource) {
    EXPECT_EQ(current_language(), Language::Chinese);
    EXPECT_EQ(translated("关卡获得：120金币"), "关卡获得：120金币");
    const std::uint32_t before = language_generation();
    set_language(Language::English);
    EXPECT_EQ(current_language(), Language::English);
    EXPECT_EQ(current_language_code(), "en");
    // The generation changes with the language, so a text translated earlier can be recognised as
    // out of date.
    EXPECT_NE(language_generation(), before);
    EXPECT_EQ(translated("关卡获得：120金币"), "Earned: 120 coins");
    EXPECT_EQ(translated("成功的一天!"), "A successful day!");
    EXPECT_EQ(translated("不在目录里的话"), "不在目录里的话");
    EXPECT_EQ(translated("01:59"), "01:59");
    // Returns the template with its fields still open and numbered; in Chinese the source template
    // comes back with its fields unnumbered.
    EXPECT_EQ(translated_format("花费{}个金条\n解锁{}？"), "Spend {0} gold bars\nto open {1}?");
    set_language(Language::Chinese);
    EXPECT_EQ(translated("成功的一天!"), "成功的一天!");
    EXPECT_EQ(translated_format("花费{}个金条\n解锁{}？"), "花费{}个金条\n解锁{}？");
}

TEST_F(Languages, ACodeWithNoCatalogueIsRefusedAndTheLanguageStays) {
    // Codes containing path parts are refused even where they would lead to the existing English
    // catalogue.
    for (const char* code : {"xx", "../en", "", "en/../en"}) {
        std::string why;
        EXPECT_FALSE(set_language_code(code, &why)) << code;
        EXPECT_FALSE(why.empty()) << code;
        EXPECT_EQ(current_language_code(), "zh");
    }
    EXPECT_TRUE(set_language_code("en"));
    EXPECT_EQ(current_language(), Language::English);
    EXPECT_TRUE(set_language_code("zh"));
    EXPECT_EQ(current_language(), Language::Chinese);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

TEST(LanguageOption, TakesACodeAndNeedsOne) {
    EXPECT_EQ(parse_options({"--lang", "en"}).options.language, "en");
    EXPECT_EQ(parse_options({"--lang=zh"}).options.language, "zh");
    EXPECT_EQ(parse_options({}).options.language, "");
    // A missing value and an empty one are both errors, while leaving the option out simply gives
    // an empty language.
    EXPECT_NE(parse_options({"--lang"}).error, "");
    EXPECT_NE(parse_options({"--lang="}).error.find("--lang"), std::string::npos);
}

}  // namespace
}  // namespace sk::test
