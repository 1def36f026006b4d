/*
 * Looks up pictures by name in a test folder and checks the ids, sizes and paths the registry
 * gives back. A lookup always yields an id, even for a bad name, and failure shows only in info()
 * and path().
 */
#include <gtest/gtest.h>

#include "gfx_test_support.h"
#include "platform/gfx/picture_registry.h"

namespace sk {
namespace {

TEST(PictureRegistry, ReadsSizesWithoutDrawing) {
    PictureRegistry pictures(test::data_dir() + "/pictures");
    const PictureInfo halves = pictures.info(pictures.id("test/halves"));
    EXPECT_TRUE(halves.found);
    EXPECT_FLOAT_EQ(halves.width, 100);
    EXPECT_FLOAT_EQ(halves.height, 50);
    const PictureInfo viewbox = pictures.info(pictures.id("test/viewbox_only"));
    EXPECT_TRUE(viewbox.found);
    EXPECT_FLOAT_EQ(viewbox.width, 300);
    EXPECT_FLOAT_EQ(viewbox.height, 150);
}

TEST(PictureRegistry, OneIdPerNameAndOneErrorPerMissingPicture) {
    // Installed before the first lookup so that it sees each error. The repeated lookup must not
    // log again.
    test::LogCatcher log;
    PictureRegistry pictures(test::data_dir() + "/pictures");
    const PictureId a = pictures.id("test/halves");
    const PictureId missing = pictures.id("test/no_such_picture");
    EXPECT_NE(a, missing);
    EXPECT_EQ(pictures.id("test/no_such_picture"), missing);
    EXPECT_EQ(pictures.id("test/halves"), a);
    EXPECT_FALSE(pictures.info(missing).found);
    EXPECT_EQ(pictures.path(missing), "");
    EXPECT_EQ(log.count_containing("test/no_such_picture"), 1);
}

TEST(PictureRegistry, RefusesFilesThatAreNotPicturesAndNamesOutsideTheFolder) {
    test::LogCatcher log;
    PictureRegistry pictures(test::data_dir() + "/pictures/test");
    // Some of these, such as "../test/halves" and "./halves", would lead to a real picture if
    // followed, so the name itself must be refused.
    for (const char* name : {"not_svg", "../test/halves", "/etc/hosts", "a//b", "./halves", "x\\y", ""}) {
        EXPECT_FALSE(pictures.info(pictures.id(name)).found) << name;
    }
    EXPECT_TRUE(pictures.info(pictures.id("halves")).found);
    // Neither id was ever handed out, so both must be answered without reading outside the table.
    for (PictureId bad : {-1, 1000}) {
        EXPECT_FALSE(pictures.info(bad).found);
        EXPECT_EQ(pictures.path(bad), "");
    }
}

}  // namespace
}  // namespace sk
