// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Runs the start-up of the program and of its two baselines in interleaved rounds (ours,
// stock window, one label; again and again) and prints wall time, instructions and peak
// memory as ratios against the baselines, measured in the same run.
//
//   corvanta-startup-driver [--runs N] [--callgrind-runs M] [--platform NAME] [--out FILE]
//                           OURS STOCK LABEL
// The platform is QT_QPA_PLATFORM for the programs: offscreen unless given (xcb under an X
// server, with DISPLAY set).
#include "../common/report.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Times three programs against each other by starting each as a child process and waiting for it
// to end. After a warm-up pass, main() collects wall time and peak memory in timed rounds, then
// instruction counts in separate callgrind rounds, and prints once all samples are in. Children
// are started by run() with this process's environ, so QT_QPA_PLATFORM has to be set before the
// first call. A child that fails ends the driver through fail(), so no report is made from partial
// data.
extern char **environ;

namespace {

struct Outcome
{
    double seconds = 0;
    long maxRssKiB = 0;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "corvanta-startup-driver: %s\n", what.c_str());
    std::exit(1);
}

// Runs argv to its end with its output appended to log; kills it after timeout seconds.
Outcome run(const std::vector<std::string> &argv, const std::string &log, int timeout)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Stderr copies descriptor 1, so this has to follow the open above; the other way round it
    // would go to the driver's own stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // The error comes back as the return value, not in errno. This variant searches PATH, which is
    // how plain valgrind is found.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        fail("cannot start " + argv[0] + ": " + std::strerror(rc));

    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value: false only when the time is up and finished is
        // still unset. If the child was reaped before this thread got here, the predicate is
        // already true and nothing is waited for.
        if (!done.wait_for(lock, std::chrono::seconds(timeout), [&] { return finished; }))
            kill(pid, SIGKILL);
    });
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; getrusage with RUSAGE_CHILDREN would give the
    // largest peak of all children so far.
    const pid_t waited = wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    {
        // Setting the flag under the mutex keeps the notification from falling between the
        // watchdog's test and its sleep, which would hold up join() until the timeout.
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    // Joined before the checks below, since the thread refers to locals of this function.
    watchdog.join();
    if (waited != pid)
        fail("lost " + argv[0]);
    // A child killed by the watchdog has not exited normally, so a timeout is reported here too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(argv[0] + " did not end cleanly after its first frame; see " + log);
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// The total of instructions executed, from a callgrind output file.
double callgrindTotal(const std::string &file)
{
    std::ifstream in(file);
    std::string line;
    std::optional<double> total;
    // The last matching line wins, and only its first number is read: "totals: 1200 30" gives
    // 1200.
    while (std::getline(in, line)) {
        for (const char *key : {"summary:", "totals:"}) {
            if (line.rfind(key, 0) == 0) {
                std::istringstream values(line.substr(std::strlen(key)));
                double ir = 0;
                if (values >> ir)
                    total = ir;
            }
        }
    }
    if (!total)
        fail("no instruction total in " + file);
    return *total;
}

std::string millis(const bench::Summary &s)
{
    return bench::withSpread({s.median * 1e3, s.low * 1e3, s.high * 1e3, s.count}, "%.1f") + " ms";
}

// Takes KiB, the unit of ru_maxrss on Linux: 51200 becomes 50.0 MiB. The sample count is passed on
// unscaled.
std::string mebibytes(const bench::Summary &s)
{
    return bench::withSpread({s.median / 1024, s.low / 1024, s.high / 1024, s.count}, "%.1f") +
           " MiB";
}

std::string megaInstructions(const bench::Summary &s)
{
    return bench::withSpread({s.median / 1e6, s.low / 1e6, s.high / 1e6, s.count}, "%.1f") + " M";
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 31;
    int callgrindRuns = 3;
    std::string out;
    std::string platform = "offscreen";
    std::vector<std::string> programs;
    // Programs and options may be mixed. An option at the end without its value falls through to
    // the last branch and is counted as a program.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--callgrind-runs" && i + 1 < argc)
            callgrindRuns = std::atoi(argv[++i]);
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--platform" && i + 1 < argc)
            platform = argv[++i];
        else
            programs.push_back(a);
    }
    // atoi gives 0 for text that is no number, so such a value for --runs is refused here, while
    // for --callgrind-runs it means no callgrind rounds.
    if (programs.size() != 3 || runs < 1 || callgrindRuns < 0)
        fail("usage: corvanta-startup-driver [--runs N] [--callgrind-runs M] [--platform NAME] "
             "[--out FILE] OURS STOCK LABEL");
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    char dirTemplate[] = "/tmp/corvanta-startup-XXXXXX";
    if (!mkdtemp(dirTemplate))
        fail("no temporary folder");
    const std::string dir = dirTemplate;
    const std::string log = dir + "/children.log";
    // The order of the programs on the command line; these values index programs, names and the
    // sample arrays alike.
    enum
    {
        Ours,
        Stock,
        Label
    };
    const char *names[] = {"ours", "stock", "label"};

    // One unmeasured round loads every file the three touch into the page cache.
    for (const auto &p : programs)
        run({p}, log, 60);

    std::vector<double> seconds[3], rss[3], wallRatio, labelRatio, rssExcessRatio;
    for (int r = 0; r < runs; ++r) {
        Outcome o[3];
        for (int k = 0; k < 3; ++k) {
            o[k] = run({programs[size_t(k)]}, log, 60);
            seconds[k].push_back(o[k].seconds);
            rss[k].push_back(double(o[k].maxRssKiB));
        }
        // Ratios are taken within a round, before any median, so a slow spell that covers the
        // whole round largely cancels out.
        wallRatio.push_back(o[Ours].seconds / o[Stock].seconds);
        labelRatio.push_back(o[Ours].seconds / o[Label].seconds);
        // Peaks are compared by what they add to the one-label program: ours 60000, stock 70000
        // and label 50000 KiB give 10000 / 20000 = 0.5. The floor of 1 KiB keeps the divisor
        // positive when stock needs no more than the label.
        const double stockExcess = double(o[Stock].maxRssKiB - o[Label].maxRssKiB);
        rssExcessRatio.push_back(double(o[Ours].maxRssKiB - o[Label].maxRssKiB) /
                                 std::max(1.0, stockExcess));
    }

    std::vector<double> instructions[3], instructionRatio;
    for (int r = 0; r < callgrindRuns; ++r) {
        double ir[3];
        for (int k = 0; k < 3; ++k) {
            const std::string file = dir + "/callgrind." + names[k] + "." + std::to_string(r);
            // Programs run far slower under callgrind, hence the limit of 900 seconds. The wall
            // time and memory that run() returns are dropped here; only the instruction count is
            // kept, from a separate file for each program and round.
            run({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + file,
                 programs[size_t(k)]},
                log, 900);
            ir[k] = callgrindTotal(file);
            instructions[k].push_back(ir[k]);
        }
        instructionRatio.push_back(ir[Ours] / ir[Stock]);
    }

    // Opened only now, so a child that fails earlier leaves an existing report untouched.
    std::FILE *file = out.empty() ? stdout : std::fopen(out.c_str(), "w");
    if (!file)
        fail("cannot write " + out);
    std::fprintf(file,
                 "Start-up to the first frame, %d interleaved rounds (%d under callgrind); "
                 "QT_QPA_PLATFORM=%s.\n\n",
                 runs, callgrindRuns, platform.c_str());
    bench::printHeader(file, "Stock window");
    bench::printRow(file, {"Start-up wall time", millis(bench::summarize(seconds[Ours])),
                           millis(bench::summarize(seconds[Stock])), bench::summarize(wallRatio)});
    // Against the least a Qt program shows: what the program's own work adds to Qt's start.
    bench::printRow(file, {"Start-up wall time, against the one-label program",
                           millis(bench::summarize(seconds[Ours])),
                           millis(bench::summarize(seconds[Label])) + " (label)",
                           bench::summarize(labelRatio), platform == "offscreen" ? 1.15 : 1.1});
    if (callgrindRuns > 0)
        bench::printRow(file, {"Start-up instructions",
                               megaInstructions(bench::summarize(instructions[Ours])),
                               megaInstructions(bench::summarize(instructions[Stock])),
                               bench::summarize(instructionRatio)});
    // The same differences as in the ratio, but without the floor, so these can be negative.
    std::vector<double> oursExcess, stockExcess;
    for (size_t i = 0; i < rss[Ours].size(); ++i) {
        oursExcess.push_back(rss[Ours][i] - rss[Label][i]);
        stockExcess.push_back(rss[Stock][i] - rss[Label][i]);
    }
    bench::printRow(
        file, {"Peak RSS above the one-label program", mebibytes(bench::summarize(oursExcess)),
               mebibytes(bench::summarize(stockExcess)), bench::summarize(rssExcessRatio), 0.8});
    std::fprintf(file, "\nOne-label program: %s wall, %s peak RSS",
                 millis(bench::summarize(seconds[Label])).c_str(),
                 mebibytes(bench::summarize(rss[Label])).c_str());
    if (callgrindRuns > 0)
        std::fprintf(file, ", %s instructions",
                     megaInstructions(bench::summarize(instructions[Label])).c_str());
    std::fprintf(file, "; peak RSS of ours %s, of the stock window %s.\n",
                 mebibytes(bench::summarize(rss[Ours])).c_str(),
                 mebibytes(bench::summarize(rss[Stock])).c_str());
    if (file != stdout)
        std::fclose(file);
    // Goes to stderr to stay out of a report on stdout; the folder is kept.
    std::fprintf(stderr, "callgrind files and the programs' output: %s\n", dir.c_str());
    return 0;
}
