// Times Windows programs from the moment they are started until their first
// window is shown, as a user waits for it, and ends each run by closing
// that window. Runs the programs in turn, each `runs` times after one run
// to warm the caches, and prints each one's median, fastest and slowest
// time, and each one's median over the first program's.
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

// Milliseconds from start to the first shown window, or a negative number.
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
  double first_median = 0;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::vector<double>& t = times[i];
    std::sort(t.begin(), t.end());
    const double median = t.size() % 2
                              ? t[t.size() / 2]
                              : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    if (i == 0) first_median = median;
    std::printf("%-60s median %7.1f ms  min %7.1f  max %7.1f  x%.2f\n",
                argv[2 + i], median, t.front(), t.back(),
                median / first_median);
  }
  return 0;
}
