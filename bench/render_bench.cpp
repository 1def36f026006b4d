// Offscreen drawing of a 60-sprite frame (1920 x 1080, software renderer) through our draw
// list renderer, against a bare SDL loop that copies the same textures to the same rects.
// The difference is what the draw list, the texture cache and the clear cost per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "platform/gfx/backend.h"
#include "platform/gfx/raster_size.h"
#include "platform/gfx/sdl_handles.h"

namespace {

constexpr int kSprites = 60;
const std::array<const char*, 4> kPictures{"title/stall", "ui/button", "ui/panel", "ui/white"};

std::string asset_dir() { return SK_SOURCE_DIR "/assets"; }

// Sprites spread over the canvas in a grid, sizes 90..240 px, as a busy stand scene.
std::vector<sk::DrawCmd> sprites(sk::Backend& backend, bool turned) {
    std::vector<sk::DrawCmd> cmds;
    for (int i = 0; i < kSprites; ++i) {
        sk::DrawCmd c;
        c.picture = backend.picture(kPictures[static_cast<std::size_t>(i) % kPictures.size()]);
        c.cx = 120.0f + static_cast<float>(i % 10) * 170.0f;
        c.cy = 110.0f + static_cast<float>(i / 10) * 170.0f;
        c.w = 90.0f + static_cast<float>((i * 37) % 150);
        const sk::PictureInfo info = backend.picture_info(c.picture);
        c.h = c.w * info.height / info.width;
        c.rotation = turned ? static_cast<float>((i * 23) % 60 - 30) : 0.0f;
        cmds.push_back(c);
    }
    return cmds;
}

std::unique_ptr<sk::Backend> offscreen_backend() {
    sk::BackendOptions options;
    options.headless = true;
    options.asset_dir = asset_dir();
    auto backend = sk::make_backend(options);
    backend->set_offscreen(true);
    return backend;
}

void draw_list(benchmark::State& state, bool turned) {
    auto backend = offscreen_backend();
    sk::DrawList list;
    list.cmds = sprites(*backend, turned);
    backend->render(list);  // rasterise once, as any steady frame after the first
    for (auto _ : state) backend->render(list);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

// The same frame drawn by hand: textures made from the same pictures at the same raster
// sizes, one RenderCopyEx each, then a flush so the pixels are really written.
void bare_loop(benchmark::State& state, bool turned) {
    auto backend = offscreen_backend();  // only for the same sprite table
    const std::vector<sk::DrawCmd> cmds = sprites(*backend, turned);
    sk::SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
    sk::RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
    std::vector<sk::TexturePtr> textures;
    std::vector<SDL_FRect> rects;
    for (const sk::DrawCmd& c : cmds) {
        const sk::PictureInfo info = backend->picture_info(c.picture);
        const sk::RasterSize size = sk::raster_size(info.width, info.height, c.w, c.h);
        const std::string path = asset_dir() + "/pictures/" +
                                 kPictures[static_cast<std::size_t>(&c - cmds.data()) % kPictures.size()] + ".svg";
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        sk::SurfacePtr raster(IMG_LoadSizedSVG_RW(file, size.width, 0));
        SDL_RWclose(file);
        sk::TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), raster.get()));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        textures.push_back(std::move(texture));
        rects.push_back(SDL_FRect{c.cx - c.w / 2, c.cy - c.h / 2, c.w, c.h});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer.get(), 26, 26, 31, 255);
        SDL_RenderClear(renderer.get());
        for (std::size_t i = 0; i < textures.size(); ++i) {
            SDL_RenderCopyExF(renderer.get(), textures[i].get(), nullptr, &rects[i],
                              -static_cast<double>(cmds[i].rotation), nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer.get());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_DrawList60Sprites(benchmark::State& state) { draw_list(state, false); }
void BM_BareSdl60Sprites(benchmark::State& state) { bare_loop(state, false); }
void BM_DrawList60TurnedSprites(benchmark::State& state) { draw_list(state, true); }
void BM_BareSdl60TurnedSprites(benchmark::State& state) { bare_loop(state, true); }

// A frame of 20 labels whose texts do not change: one cache look-up each.
void BM_Steady20Labels(benchmark::State& state) {
    auto backend = offscreen_backend();
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i)
        texts.push_back("<b>Coins</b> <color=#FFD700>" + std::to_string(i * 125) + "</color> 金币");
    sk::DrawList list;
    for (int i = 0; i < 20; ++i) {
        sk::DrawCmd c;
        c.kind = sk::DrawCmd::Kind::Text;
        c.cx = 300.0f + static_cast<float>(i % 4) * 400.0f;
        c.cy = 100.0f + static_cast<float>(i / 4) * 200.0f;
        c.w = 360;
        c.h = 80;
        c.font_px = 40;
        c.text = &texts[static_cast<std::size_t>(i)];
        list.cmds.push_back(c);
    }
    backend->render(list);
    for (auto _ : state) backend->render(list);
}

// What a label that fits its box pays for asking the size of its text.
void BM_MeasureLabel(benchmark::State& state) {
    auto backend = offscreen_backend();
    const std::string text = "Serve <color=orange>hot dogs</color> before the customers leave! 顾客在等你";
    float w = 0, h = 0;
    for (auto _ : state) {
        backend->measure_text(text, 40, 600, w, h);
        benchmark::DoNotOptimize(w);
    }
}

BENCHMARK(BM_Steady20Labels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawList60Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdl60Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawList60TurnedSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdl60TurnedSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
