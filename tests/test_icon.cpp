// The program's icon: every size the desktop asks for, transparent corners,
// the yellow letter on the blue face, the scalable drawing, and the file
// written by --write-icon.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "e2e.h"
#include "platform/graphics.h"
#include "platform/icon.h"

using namespace gfx;

namespace {

struct Px {
  int r, g, b, a;
};
Px at(const std::vector<uint8_t>& rgba, int size, int x, int y) {
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(Icon, EverySizeHasTheFaceTheLetterAndClearCorners) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 192, 256, 512}) {   // the desktop's and the web app's
    SCOPED_TRACE(size);
    const std::vector<uint8_t> icon = plat::icon_rgba(size);
    ASSERT_EQ(icon.size(), static_cast<size_t>(size) * size * 4);
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_LT(at(icon, size, x, y).a, 64) << x << "," << y;  // the rounded corner leaves them (nearly) clear
    int yellow = 0, blue = 0, opaque = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Px p = at(icon, size, x, y);
        opaque += p.a == 255;
        yellow += p.a == 255 && p.r > 180 && p.g > 180 && p.b < 150;
        blue += p.a == 255 && p.b > 120 && p.r < 100 && p.g < 100;
      }
    EXPECT_GT(opaque, size * size * 9 / 10);
    EXPECT_GT(yellow, size * size / 20) << "the letter shows";
    EXPECT_GT(blue, size * size / 3) << "on the blue face";
    // The middle column crosses the letter's diagonal: yellow somewhere there.
    bool crossed = false;
    for (int y = size / 4; y < 3 * size / 4; ++y) {
      const Px p = at(icon, size, size / 2, y);
      crossed = crossed || (p.r > 150 && p.g > 150 && p.b < 150);
    }
    EXPECT_TRUE(crossed);
  }
  // The picture it was drawn in is cleared again.
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) ASSERT_EQ(gfx::framebuffer()[i], kBlack);
}

TEST(Icon, WrittenAsPngAndAsSvg) {
  const std::string png = e2e::temp_path(".png"), svg = e2e::temp_path(".svg");
  EXPECT_EQ(std::system((std::string(NUMBROOK_BIN) + " --write-icon " + png + " --icon-size 48").c_str()), 0);
  const e2e::Picture pic = e2e::read_picture(png);
  EXPECT_EQ(pic.width, 48);
  EXPECT_EQ(pic.height, 48);
  EXPECT_EQ(std::system((std::string(NUMBROOK_BIN) + " --write-icon " + svg).c_str()), 0);
  const std::string text = e2e::slurp(svg);
  EXPECT_EQ(text.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\"", 0), 0u) << text;
  EXPECT_NE(text.find("fill=\"#0000AA\""), std::string::npos) << "the blue face";
  EXPECT_NE(text.find("stroke=\"#FFFF55\""), std::string::npos) << "the yellow letter";
  EXPECT_NE(text.find("<polyline points=\""), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
  std::remove(png.c_str());
  std::remove(svg.c_str());
  EXPECT_NE(std::system((std::string(NUMBROOK_BIN) + " --write-icon /nonexistent/dir/i.png 2>/dev/null").c_str()), 0);
}

}  // namespace
