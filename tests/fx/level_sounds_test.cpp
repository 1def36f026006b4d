// The level's named sound sources: every one plays the bank's sound of its own name.
#include "fx/GameSounds.h"
#include "fx/LevelSoundsBuilder.h"
#include "fx/sounds/sound_library.h"
#include "fx_fixture.h"

namespace sk {
namespace {

// Checks that the members of the level's sound bank are wired to loaded clips of their own names,
// and that playing by member pointer copes with an absent bank or source. Clips are loaded first,
// then the bank is added and becomes the shared instance that the static play() goes through.
class LevelSounds : public test::FxTest {};

TEST_F(LevelSounds, TheSourcesAreTheLevelsNamedSoundsInOrder) {
    const auto fields = LevelSoundManager::source_fields();
    ASSERT_EQ(fields.size(), 28u);
    ASSERT_GE(sound_names().size(), fields.size());
    // The bank's names must be the first 28 of the library's list, in the same order; the size
    // check above keeps the index in range.
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].name, sound_names()[i]) << i;
}

TEST_F(LevelSounds, EveryNamedSourceHasASoundThatPlays) {
    EXPECT_EQ(load_game_sounds(*engine), sound_names().size());
    LevelSoundManager& bank = add_level_sounds(*engine);
    EXPECT_EQ(LevelSoundManager::instance.get(), &bank);
    for (const auto& f : LevelSoundManager::source_fields()) {
        // f.field is a pointer to member, so one loop reaches the sources without naming them.
        AudioSource* source = (bank.*f.field).get();
        ASSERT_NE(source, nullptr) << f.name;
        EXPECT_EQ(source->clip, f.name);
        EXPECT_EQ(source->loop, sound_loops(f.name)) << f.name;
        const ClipId clip = engine->clip(f.name);
        ASSERT_NE(clip, kNoClip) << f.name;
        EXPECT_GT(engine->audio().clip_seconds(clip), 0.0) << f.name;
        source->play();
        EXPECT_TRUE(source->is_playing()) << f.name;
        source->stop();
    }
}

TEST_F(LevelSounds, PlayingByNameNeedsALevelBank) {
    load_game_sounds(*engine);
    LevelSoundManager::play(&LevelSoundManager::coin_click);  // no level loaded: nothing happens
    LevelSoundManager& bank = add_level_sounds(*engine);
    LevelSoundManager::play(&LevelSoundManager::coin_click);
    EXPECT_TRUE(bank.coin_click->is_playing());

    bank.bell = nullptr;  // a scene without this source
    LevelSoundManager::play(&LevelSoundManager::bell);

    engine->destroy(bank.game_object());
    // The instance reads as empty once the frame has removed the object, and play() then does
    // nothing, as before the level.
    frames(1);
    EXPECT_FALSE(LevelSoundManager::instance);
    LevelSoundManager::play(&LevelSoundManager::coin_click);
}

}  // namespace
}  // namespace sk
