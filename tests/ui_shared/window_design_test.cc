#include "ui/window_design.h"

#include <gtest/gtest.h>

namespace coil::ui {
namespace {

// What the front ends take from the table rather than name: the prompt
// label's field, the group's label, and each option's prompt.
TEST(WindowDesign, RowsTakenFromTheTableAreTheDesignedControls) {
  EXPECT_EQ(kControls[kPromptLabel].name, "Label4");
  EXPECT_EQ(kControls[kKnownValueField].name, "Text3");
  EXPECT_EQ(kControls[kOptionGroupLabel].name, "Label3");
  EXPECT_EQ(kControls[kOptionGroupLabel].initial_text, "Известно: ");
  EXPECT_EQ(PromptOf(Row("Option1")), InductancePrompt);
  EXPECT_EQ(PromptOf(Row("Option2")), TurnsPrompt);
}

TEST(WindowDesign, FontHeightIsItsPointsAtTheDpiToTheNearestPixel) {
  EXPECT_EQ(FontPixels(96), 11);
  EXPECT_EQ(FontPixels(120), 14);  // 13.75
  EXPECT_EQ(FontPixels(144), 17);  // 16.5, rounded up
  EXPECT_EQ(FontPixels(192), 22);
}

}  // namespace
}  // namespace coil::ui
