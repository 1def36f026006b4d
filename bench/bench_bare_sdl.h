#pragma once
// The floor for drawing a frame of sprites: a bare SDL software-renderer loop that copies
// the same textures to the same rects as an engine draw list, with nothing in between
// (no tree walk, no sorting, no cache look-ups). Textures are rasterised from the same
// pictures at the same raster sizes the engine's texture cache picks.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_level_scene.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/raster_size.h"
#include "platform/gfx/sdl_handles.h"

namespace sk::bench {

class BareSdlFrame {
public:
    // `list` is a draw list of picture commands built by an engine on `backend`; `names` are the
    // resource names its pictures may have.
    BareSdlFrame(const DrawList& list, Backend& backend, const std::string& asset_dir,
                 std::vector<std::string> names = {kPictures.begin(), kPictures.end()})
        : clear_(list.clear),
          names_(std::move(names)),
          canvas_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), 32,
                                                 SDL_PIXELFORMAT_ARGB8888)) {
        if (canvas_) renderer_.reset(SDL_CreateSoftwareRenderer(canvas_.get()));
        if (!renderer_) return;
        for (const DrawCmd& c : list.cmds) {
            if (c.kind != DrawCmd::Kind::Picture || c.picture < 0) continue;
            const std::string* name = picture_name(backend, c.picture);
            if (!name) continue;
            const PictureInfo info = backend.picture_info(c.picture);
            const RasterSize size = raster_size(info.width, info.height, c.w, c.h);
            const std::string path = asset_dir + "/pictures/" + *name + ".svg";
            SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
            if (!file) continue;
            SurfacePtr raster(IMG_LoadSizedSVG_RW(file, size.width, 0));
            SDL_RWclose(file);
            if (!raster) continue;
            TexturePtr texture(SDL_CreateTextureFromSurface(renderer_.get(), raster.get()));
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            textures_.push_back(std::move(texture));
            rects_.push_back(SDL_FRect{c.cx - c.w / 2, c.cy - c.h / 2, c.w, c.h});
        }
    }

    std::size_t sprites() const { return textures_.size(); }

    void draw() {
        SDL_SetRenderDrawColor(renderer_.get(), static_cast<Uint8>(clear_.r * 255), static_cast<Uint8>(clear_.g * 255),
                               static_cast<Uint8>(clear_.b * 255), 255);
        SDL_RenderClear(renderer_.get());
        for (std::size_t i = 0; i < textures_.size(); ++i)
            SDL_RenderCopyF(renderer_.get(), textures_[i].get(), nullptr, &rects_[i]);
        SDL_RenderFlush(renderer_.get());  // the pixels are written when this returns
    }

private:
    const std::string* picture_name(Backend& backend, PictureId id) {
        for (const std::string& n : names_)
            if (backend.picture(n) == id) return &n;
        return nullptr;
    }

    Rgba clear_;
    std::vector<std::string> names_;
    SurfacePtr canvas_;
    RendererPtr renderer_;
    std::vector<TexturePtr> textures_;
    std::vector<SDL_FRect> rects_;
};

// Every picture the game ships, by resource name ("US/bun-empty").
inline std::vector<std::string> shipped_picture_names(const std::string& asset_dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const fs::path root = fs::path(asset_dir) / "pictures";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    return names;
}

// Times our frame (`draw_ours`) and the bare loop one after the other on every iteration, so that
// the machine's load weighs on both alike, and writes ours_us, bare_us and their ratio.
inline void time_against_bare(benchmark::State& state, BareSdlFrame& bare, const std::function<void()>& draw_ours) {
    using Clock = std::chrono::steady_clock;
    bare.draw();
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        draw_ours();
        const auto t1 = Clock::now();
        bare.draw();
        ours += t1 - t0;
        theirs += Clock::now() - t1;
    }
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["ours_us"] = us(ours);
    state.counters["bare_us"] = us(theirs);
    state.counters["ratio"] = us(theirs) > 0 ? us(ours) / us(theirs) : 0;
}

}  // namespace sk::bench
