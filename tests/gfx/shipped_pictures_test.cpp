#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/picture_textures.h"
#include "platform/gfx/sdl_libraries.h"

namespace sk {
namespace {

// Every picture the game ships must have a size and rasterise; a broken file would only
// show up as a magenta box in some scene.
TEST(ShippedPictures, AllHaveASizeAndRasterise) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(SK_SOURCE_DIR) / "assets" / "pictures";
    SdlLibraries libraries;
    PictureRegistry pictures(root.string());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    PictureTextures textures(renderer.get(), pictures);
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = fs::relative(entry.path(), root).replace_extension().generic_string();
        const PictureId id = pictures.id(name);
        EXPECT_TRUE(pictures.info(id).found) << name;
        EXPECT_NE(textures.get(id, 64, 64).texture, nullptr) << name;
        ++checked;
    }
    EXPECT_GE(checked, 4) << "the title and interface pictures are missing";
}

}  // namespace
}  // namespace sk
