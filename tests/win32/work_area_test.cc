// Where the window starts: at its designed place when the work area holds
// its whole frame there, else moved only as far as it takes to lie inside,
// so that a taskbar at the top or the left never covers its caption.
#include "ui/win32/work_area.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <ostream>

#include "tests/win32/live_window.h"
#include "ui/control_table.h"
#include "ui/win32/vorlet.h"

// Found by argument lookup, so beside RECT, in the global namespace.
bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

// Rectangles print as left, top, right, bottom.
void PrintTo(const RECT& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", "
       << rect.bottom << ")";
}

namespace coil::ui::testing {
namespace {

TEST(MovedInsideTest, MovesOnlyAsFarAsItTakes) {
  const RECT area = {60, 48, 1280, 1024};
  struct Case {
    RECT frame;
    RECT expected;
  };
  for (const Case& c : {
           Case{{100, 100, 300, 200}, {100, 100, 300, 200}},  // inside
           Case{{20, 30, 220, 130}, {60, 48, 260, 148}},      // under both
           Case{{1200, 1000, 1400, 1100}, {1080, 924, 1280, 1024}},  // off
           // Larger than the area: its top-left corner stays reachable.
           Case{{0, 0, 2000, 1500}, {60, 48, 2060, 1548}},
       }) {
    EXPECT_EQ(MovedInside(c.frame, area), c.expected);
  }
}

class WorkAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &saved_, 0));
    ASSERT_TRUE(RegisterVorletClass(GetModuleHandleW(nullptr)));
  }
  void TearDown() override {
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &saved_, 0);
  }

  // The frame of a new window, where it starts, and where its client area
  // starts on the screen.
  RECT StartFrame(POINT* client_origin = nullptr) {
    const HWND window = CreateVorlet(GetModuleHandleW(nullptr));
    RECT frame = {};
    if (window == nullptr) {
      ADD_FAILURE() << "no window";
      return frame;
    }
    GetWindowRect(window, &frame);
    if (client_origin != nullptr) {
      *client_origin = {0, 0};
      ClientToScreen(window, client_origin);
    }
    DestroyWindow(window);
    // The window's end posts WM_QUIT; it must not end another test's loop.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    return frame;
  }

  RECT saved_ = {};
};

TEST_F(WorkAreaTest, StartsAtTheDesignedPlaceWhereItFits) {
  POINT origin;
  const RECT frame = StartFrame(&origin);
  const PixelRect client = ToPixels(kClientArea, ExpectedDpi());
  EXPECT_EQ(origin.x, client.left);
  EXPECT_EQ(origin.y, client.top);
  RECT inside;
  IntersectRect(&inside, &frame, &saved_);
  EXPECT_EQ(inside, frame) << "the designed place is not inside";
}

TEST_F(WorkAreaTest, StartsInsideATaskbarAtTheTopOrTheLeft) {
  const RECT designed = StartFrame();
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* taskbar;
    RECT area;
  };
  for (const Case& c :
       {Case{"48 px high at the top", {0, 48, width, height}},
        Case{"60 px wide at the left", {60, 0, width, height}}}) {
    SCOPED_TRACE(c.taskbar);
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0,
                                      const_cast<RECT*>(&c.area), 0));
    const RECT frame = StartFrame();
    RECT inside;
    IntersectRect(&inside, &frame, &c.area);
    EXPECT_EQ(inside, frame) << "the frame is not inside the work area";
    // Moved no further than needed: to the edge on the taskbar's side, and
    // not at all along it.
    EXPECT_EQ(frame.left, std::max(designed.left, c.area.left));
    EXPECT_EQ(frame.top, std::max(designed.top, c.area.top));
    EXPECT_EQ(frame.right - frame.left, designed.right - designed.left);
    EXPECT_EQ(frame.bottom - frame.top, designed.bottom - designed.top);
  }
}

}  // namespace
}  // namespace coil::ui::testing
