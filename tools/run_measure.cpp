// SPDX-License-Identifier: GPL-2.0-or-later
// run_measure RUNS COMMAND [ARG...]: runs the command RUNS times (after one run that is not
// counted, which fills the caches), its output thrown away, and prints the median wall time
// from start to exit and the median peak resident memory of the child:
//   wall_ms MEDIAN
//   peak_rss_kb MEDIAN
// Fails when the command cannot be run or does not end with status 0.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct RunFigures {
  double wallMs;
  long peakRssKb;
};

bool RunOnce(char** command, RunFigures* figures) {
  timespec start{}, end{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "run_measure: %s ended with status %d\n", command[0],
                 WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return false;
  }
  figures->wallMs = static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
                    static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
  figures->peakRssKb = usage.ru_maxrss;
  return true;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc >= 3 ? std::atoi(argv[1]) : 0;
  if (runs < 1) {
    std::fprintf(stderr, "usage: run_measure RUNS COMMAND [ARG...]\n");
    return 2;
  }
  char** command = argv + 2;
  RunFigures figures{};
  if (!RunOnce(command, &figures)) return 1;
  std::vector<double> wall;
  std::vector<long> rss;
  for (int i = 0; i < runs; ++i) {
    if (!RunOnce(command, &figures)) return 1;
    wall.push_back(figures.wallMs);
    rss.push_back(figures.peakRssKb);
  }
  std::printf("wall_ms %.3f\npeak_rss_kb %ld\n", Median(wall), Median(rss));
  return 0;
}
