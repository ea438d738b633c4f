// The window tests' start: DPI aware before any window exists, as the
// program is through its manifest, so that a raised screen dpi reaches the
// window instead of being scaled behind its back.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  // Looked up: Windows before 10 (1703) lacks it.
  const auto set_context =
      reinterpret_cast<SetContext>(reinterpret_cast<void (*)()>(
          GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, as the program's manifest.
  if (set_context != nullptr && set_context(reinterpret_cast<HANDLE>(-4))) {
    return;
  }
  SetProcessDPIAware();
}

}  // namespace

int main(int argc, char** argv) {
  BecomeDpiAware();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
