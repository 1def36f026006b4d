/*
 * Fills in SDL event structs by hand, passes them through SdlEventMapper and checks the engine
 * events that come out. One mapper handles a whole sequence, because what an event yields depends
 * on the presses and window changes before it. Window actions come back as the return value of
 * map(), so the test that checks them calls it directly instead of going through run().
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_event_mapper.h"

namespace sk {
namespace {

using Kind = PlatformEvent::Kind;

SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the pixel positions
// of the mouse helpers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Starts with a fresh mapper, so no held button or finger carries over from another sequence. The
// returned window actions are dropped.
std::vector<PlatformEvent> run(const std::vector<SDL_Event>& events) {
    SdlEventMapper mapper;
    std::vector<PlatformEvent> out;
    for (const SDL_Event& e : events) mapper.map(e, out);
    return out;
}

void expect_kinds(const std::vector<PlatformEvent>& got, const std::vector<Kind>& kinds) {
    // A wrong count ends this helper before the loop could index past the end of the shorter
    // vector.
    ASSERT_EQ(got.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(got[i].kind, kinds[i]) << i;
}

TEST(SdlEventMapper, MouseIsThePointerWhileTheLeftButtonIsHeld) {
    // Motion counts only between the left press and its release. The right press in the middle
    // neither starts a second pointer nor ends the first.
    const auto got =
        run({mouse_motion(5, 5), mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200), mouse_motion(110, 210),
             mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), mouse_button(SDL_MOUSEBUTTONUP, 120, 220),
             mouse_motion(7, 7), mouse_button(SDL_MOUSEBUTTONUP, 1, 1)});  // a release with no press is dropped
    expect_kinds(got, {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp});
    EXPECT_FLOAT_EQ(got[0].x, 100);
    EXPECT_FLOAT_EQ(got[0].y, 200);
    EXPECT_FLOAT_EQ(got[2].x, 120);
}

TEST(SdlEventMapper, FirstFingerIsThePointerInDesignPixels) {
    // SDL can also report a touch as a mouse press, marked SDL_TOUCH_MOUSEID, and it must not
    // count twice. Finger 8 is ignored while finger 7 is down, and lifting it does not end the
    // drag. Fractions scale to 1920 x 1080: 0.25 becomes x 480.
    const auto got = run({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
                          mouse_button(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                          finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
                          finger(SDL_FINGERMOTION, 7, 0.25f, 1.0f), finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
                          finger(SDL_FINGERUP, 7, 0.0f, 0.0f)});
    expect_kinds(got, {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp});
    EXPECT_FLOAT_EQ(got[0].x, 960);
    EXPECT_FLOAT_EQ(got[0].y, 540);
    EXPECT_FLOAT_EQ(got[1].x, 480);
    EXPECT_FLOAT_EQ(got[1].y, 1080);
}

TEST(SdlEventMapper, KeysAndWindowLifeBecomeEngineEvents) {
    SdlEventMapper mapper;
    std::vector<PlatformEvent> out;
    EXPECT_EQ(mapper.map(key(SDLK_F11), out), WindowAction::ToggleFullscreen);
    EXPECT_EQ(mapper.map(plain(SDL_RENDER_DEVICE_RESET), out), WindowAction::DropTextures);
    // Eleven events give eight results: the repeated Escape, the letter key and the first restore
    // yield nothing. The second restore counts because a minimise came before it.
    for (const SDL_Event& e :
         {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_AC_BACK), key(SDLK_a), plain(SDL_QUIT),
          window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED),
          window(SDL_WINDOWEVENT_RESTORED),  // un-maximising: not a return
          window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED), plain(SDL_APP_WILLENTERBACKGROUND)}) {
        EXPECT_EQ(mapper.map(e, out), WindowAction::None);
    }
    expect_kinds(out, {Kind::Back, Kind::Back, Kind::Quit, Kind::FocusLost, Kind::FocusGained, Kind::Minimized,
                       Kind::Restored, Kind::Background});
}

}  // namespace
}  // namespace sk
