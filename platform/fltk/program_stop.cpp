#include "platform/fltk/program_stop.h"

#include <dirent.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/process.h"

namespace platform {

namespace fltk {
namespace {

constexpr int kMaxParkingWaitMs = 1000;

std::atomic<bool> stopped{false};
std::atomic<int> parked_threads{0};

void Park(int) {
  parked_threads.fetch_add(1);
  sigset_t everything;
  sigfillset(&everything);
  for (;;) sigsuspend(&everything);
}

// The toolkit and the X connection serve one thread at a time, and the
// thread that reports draws every window from now on: the others are held
// in a signal handler until the process ends.
void ParkOtherThreads() {
  const int park_signal = SIGRTMIN;
  struct sigaction park {};
  park.sa_handler = &Park;
  sigfillset(&park.sa_mask);
  sigaction(park_signal, &park, nullptr);
  DIR* threads = opendir("/proc/self/task");
  if (threads == nullptr) return;
  const pid_t self = gettid();
  int signalled = 0;
  while (const dirent* entry = readdir(threads)) {
    const auto thread = static_cast<pid_t>(std::atoi(entry->d_name));
    if (thread > 0 && thread != self && tgkill(getpid(), thread, park_signal) == 0) ++signalled;
  }
  closedir(threads);
  // A thread that blocks the signal never parks; the report goes on anyway.
  for (int waited = 0; parked_threads.load() < signalled && waited < kMaxParkingWaitMs; ++waited) {
    const timespec millisecond{0, 1000000};
    nanosleep(&millisecond, nullptr);
  }
}

}  // namespace

void EndStoppedProgram() {
  std::fflush(nullptr);
  _exit(1);
}

}  // namespace fltk

bool ProgramStopped() { return fltk::stopped.load(); }

void StopForFailureReport() {
  if (fltk::stopped.exchange(true)) return;
  fltk::ParkOtherThreads();
}

}  // namespace platform
