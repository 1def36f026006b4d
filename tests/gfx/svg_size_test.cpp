/*
 * Runs parse_svg_size over a table of SVG openings and checks the ok flag and the two dimensions
 * it returns. The rows cover explicit sizes with units, sizes derived from the viewBox, and text
 * that must be rejected.
 */
#include <gtest/gtest.h>

#include "platform/gfx/svg_size.h"

namespace sk {
namespace {

TEST(SvgSize, ReadsTheRootElement) {
    // When both sides are given they win over the viewBox; when one is missing the viewBox ratio
    // supplies it, so width 200 over a 100 by 50 box gives 200 * 50 / 100 = 100.
    const struct {
        const char* svg;
        float w, h;
        bool ok;
    } cases[] = {
        {R"(<svg width="120" height="80">)", 120, 80, true},
        {R"(<svg xmlns="x" width='64px' height = "32px" viewBox="0 0 10 10">)", 64, 32, true},
        {R"(<svg viewBox="0 0 300 150">)", 300, 150, true},
        {R"(<svg viewBox="-5,-5, 40,20">)", 40, 20, true},
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 60">)", 30, 60, true},
        {R"(<svg width="200" viewBox="0 0 100 50">)", 200, 100, true},  // height from the aspect
        {R"(<svg height="10" viewBox="0 0 100 50">)", 20, 10, true},
        {R"(<svg width="72pt" height="1in">)", 96, 96, true},
        {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width="5" height="6">)", 5, 6, true},
        {R"(<svg stroke-width="3" width="7" height="8">)", 7, 8, true},  // not fooled by stroke-width
        {R"(<svg>)", 0, 0, false},
        {R"(<svg width="10">)", 0, 0, false},
        {R"(<svg width="0" height="0">)", 0, 0, false},
        {R"(<svg viewBox="0 0 -3 4">)", 0, 0, false},
        {R"(<html><svg width="1" height="1">)", 0, 0, false},
        {"not a picture", 0, 0, false},
        {R"(<svg width="10" height="10)", 0, 0, false},  // cut off
        {"", 0, 0, false},
    };
    for (const auto& c : cases) {
        const SvgSize size = parse_svg_size(c.svg);
        EXPECT_EQ(size.ok, c.ok) << c.svg;
        // A rejected row checks the flag alone, so its zeros are just fillers.
        if (c.ok) {
            EXPECT_NEAR(size.width, c.w, 1e-3) << c.svg;
            EXPECT_NEAR(size.height, c.h, 1e-3) << c.svg;
        }
    }
}

}  // namespace
}  // namespace sk
