// Times Windows programs from the moment they are started until their first
// window is up, as a user waits for it: shown, drawn, and the program
// waiting for input (a window is shown before it is drawn, and a program
// may do its start-up work on either side of that). Ends each run by
// closing that window. Runs the programs in turn, each `runs` times after one
// run to warm the caches, and prints each one's median, fastest and slowest
// time, and each one's median and fastest time over the first program's;
// the fastest runs are the least disturbed by other work on the machine.
//
//   coil_startup_timer RUNS PROGRAM.exe [PROGRAM.exe...]
//
// Paths may be Unix ones (under Wine, Z: is the Unix root).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring WindowsPath(const char* path) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path, -1, wide.data(), size);
  wide.resize(wide.size() - 1);
  if (!wide.empty() && wide[0] == L'/') {
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    wide = L"Z:" + wide;
  }
  return wide;
}

struct Search {
  DWORD process;
  HWND window;
};

BOOL CALLBACK MatchShown(HWND window, LPARAM lparam) {
  auto& search = *reinterpret_cast<Search*>(lparam);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search.process && IsWindowVisible(window) &&
      GetWindow(window, GW_OWNER) == nullptr) {
    search.window = window;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds from start until the window is up, or a negative number.
double TimeOneStart(const std::wstring& path) {
  LARGE_INTEGER frequency, start, shown;
  QueryPerformanceFrequency(&frequency);
  std::wstring command_line = L"\"" + path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr,
                      FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return -1;
  }
  Search search = {process.dwProcessId, nullptr};
  const ULONGLONG deadline = GetTickCount64() + 20000;
  while (search.window == nullptr && GetTickCount64() < deadline) {
    EnumWindows(MatchShown, reinterpret_cast<LPARAM>(&search));
    if (search.window == nullptr) Sleep(1);
  }
  // The first time the program waits for input with none pending: the
  // window's first paint comes before that.
  if (search.window != nullptr) WaitForInputIdle(process.hProcess, 10000);
  QueryPerformanceCounter(&shown);
  if (search.window != nullptr) PostMessageW(search.window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (search.window == nullptr) return -2;
  return 1000.0 * static_cast<double>(shown.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half]
                           : (values[half - 1] + values[half]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: coil_startup_timer RUNS PROGRAM.exe...\n", stderr);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<std::wstring> programs;
  for (int i = 2; i < argc; ++i) programs.push_back(WindowsPath(argv[i]));
  std::vector<std::vector<double>> times(programs.size());
  for (int run = 0; run <= runs; ++run) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const double ms = TimeOneStart(programs[i]);
      if (ms < 0) {
        std::fprintf(stderr, "%s: no window within 20 s\n", argv[2 + i]);
        return 1;
      }
      if (run > 0) times[i].push_back(ms);
    }
  }
  const double first_median = Median(times[0]);
  const double first_fastest =
      *std::min_element(times[0].begin(), times[0].end());
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const auto [fastest, slowest] =
        std::minmax_element(times[i].begin(), times[i].end());
    const double median = Median(times[i]);
    std::printf(
        "%s\n  median %.1f ms (x%.2f), fastest %.1f ms (x%.2f), slowest "
        "%.1f ms\n",
        argv[2 + i], median, median / first_median, *fastest,
        *fastest / first_fastest, *slowest);
  }
  return 0;
}
