#include "ui/control_table.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace coil::ui {
namespace {

// Creation order is the keyboard's order on Windows and tells a screen
// reader which label names which control: the buttons first, as their tab
// indexes say, then each field right after its label, and the options right
// after «Известно: ».
TEST(ControlTable, CreationOrderKeepsTabOrderAndPutsLabelsFirst) {
  std::vector<std::string_view> names;
  for (std::size_t i : CreationOrder()) names.push_back(kControls[i].name);
  const std::vector<std::string_view> expected = {
      "Command1", "Command2", "Label1", "Text1",   "Label2", "Text2",
      "Label4",   "Text3",    "Label3", "Option1", "Option2"};
  EXPECT_EQ(names, expected);
}

TEST(ControlTable, KeyboardOrderFollowsTheTabIndexesAndSkipsLabels) {
  std::vector<std::string_view> names;
  for (std::size_t i : KeyboardOrder()) names.push_back(kControls[i].name);
  const std::vector<std::string_view> expected = {
      "Command1", "Command2", "Text1", "Text2", "Text3", "Option1", "Option2"};
  EXPECT_EQ(names, expected);
}

// The one rounding rule gives, at 96 dpi, the window as it has always been:
// every place and size exactly its twips over 15.
TEST(ControlTable, At96DpiEveryPlaceIsItsTwipsOver15) {
  auto by_15 = [](const TwipsRect& r) {
    return PixelRect{r.left / 15, r.top / 15, r.width / 15, r.height / 15};
  };
  for (const ControlDesign& control : kControls) {
    EXPECT_EQ(ToPixels(control.rect, 96), by_15(control.rect)) << control.name;
  }
  EXPECT_EQ(ToPixels(kClientArea, 96), by_15(kClientArea));
}

TEST(ControlTable, PixelsFollowTheScreensDpi) {
  const TwipsRect text3 = {2880, 1440, 2655, 285};
  EXPECT_EQ(ToPixels(text3, 96), (PixelRect{192, 96, 177, 19}));
  EXPECT_EQ(ToPixels(text3, 144), (PixelRect{288, 144, 266, 29}));
  EXPECT_EQ(ToPixels(text3, 192), (PixelRect{384, 192, 354, 38}));
  // 120 dpi: every edge rounded to the nearest pixel, so neighbours that
  // meet in twips meet in pixels too.
  EXPECT_EQ(ToPixels({120, 240, 2535, 285}, 120), (PixelRect{10, 20, 211, 24}));
  EXPECT_EQ(ToPixels(kClientArea, 96), (PixelRect{28, 52, 492, 125}));
}

}  // namespace
}  // namespace coil::ui
