// Qm as a user meets it, against an empty Qt Widgets window in the same run: each program is
// started as its own process from a fresh folder of its own; the start-up is the time from the spawn to
// its first frame flushed (reported by the preloaded first-frame probe), under a real X server (Xvfb)
// and offscreen; the memory is read from /proc after the start-up has settled; the idle cost is the CPU
// time and the wake-ups of each program left running alone in its event loop on a school day during a
// lesson (libfaketime preloaded, the clock starting at a Tuesday morning in October).
//
// Usage: qm_desktop_bench --program-folder DIR | --variant NAME=DIR ... --empty PATH --probe PATH
//        [--faketime PATH] [--runs N] [--warmup N] [--settle-ms MS] [--idle-seconds S] [--at "YYYY-MM-DD
//        HH:MM:SS"]
//        [--no-xvfb] [--no-offscreen] [--no-idle]
// Several variants (builds of qm) are measured in the same rounds against the same empty window runs.
// Xvfb runs are made on the display in DISPLAY.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A build of qm to measure: its name in the table and its assembled program folder.
struct Variant {
    std::string name;
    fs::path folder;
};

struct Options {
    std::vector<Variant> variants;
    fs::path empty;
    fs::path probe;
    fs::path faketime;
    int runs = 10;
    int warmup = 2;
    int settleMs = 1500;
    int idleSeconds = 120;
    std::string at = "2026-10-13 09:10:00";
    bool xvfb = true;
    bool offscreen = true;
    bool idle = true;
};

// The programs started and not yet ended: a failure ends them before the benchmark stops.
std::vector<pid_t> started;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "qm_desktop_bench: %s\n", message.c_str());
    for (const pid_t pid : started) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::exit(2);
}

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A folder of its own for every run, removed with the run.
class FreshFolder {
public:
    FreshFolder(const fs::path& root, const std::string& tag) {
        std::string pattern = (root / (tag + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) Fail("cannot make a folder under " + root.string());
        path_ = pattern;
        // A desktop session's runtime folder (/run/user/ID) is in memory: the single-instance lock that
        // qm writes and syncs there costs no disk write. /dev/shm is the same kind of folder here.
        std::string runtime = "/dev/shm/" + tag + "-runtime-XXXXXX";
        if (mkdtemp(runtime.data())) {
            runtime_ = runtime;
        } else {
            runtime_ = path_ / "runtime";
            fs::create_directory(runtime_);
        }
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
    }
    ~FreshFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
        fs::remove_all(runtime_, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path program() const { return path_ / "program"; }
    const fs::path& runtime() const { return runtime_; }

private:
    fs::path path_;
    fs::path runtime_;
};

struct Launch {
    const Variant* qm = nullptr;  // null: the empty window
    std::string platform;         // "xcb" or "offscreen"
    bool schoolDay = false;
};

// A running program under measure.
class Running {
public:
    Running(const Options& options, const fs::path& tempRoot, const Launch& launch)
        : folder_(tempRoot, launch.qm ? "qm" : "empty") {
        const fs::path program = folder_.program();
        fs::create_directory(program);
        std::string executable;
        if (launch.qm) {
            fs::copy(launch.qm->folder, program, fs::copy_options::recursive);
            executable = (program / "qm").string();
            if (launch.schoolDay) WriteSchoolYear(program);
        } else {
            fs::copy_file(options.empty, program / options.empty.filename());
            executable = (program / options.empty.filename()).string();
        }

        int frame[2];
        if (pipe2(frame, O_CLOEXEC) != 0) Fail("pipe");
        std::vector<std::string> env = Environment(options, launch);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<char*> argv{executable.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, frame[1], kProbeFd);
        // What the programs print would only mix with the table.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, program.c_str());
        startedAt_ = MonotonicNanoseconds();
        const int spawned =
            posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(frame[1]);
        if (spawned != 0) Fail("cannot start " + executable + ": " + std::strerror(spawned));
        started.push_back(pid_);
        frameFd_ = frame[0];
    }
    ~Running() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            started.erase(std::remove(started.begin(), started.end(), pid_), started.end());
        }
        if (frameFd_ >= 0) close(frameFd_);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // Milliseconds from the spawn to the first flushed frame.
    double WaitForFirstFrame() {
        std::string text;
        const long long deadline = MonotonicNanoseconds() + 60'000'000'000LL;
        while (text.find('\n') == std::string::npos) {
            const long long left = deadline - MonotonicNanoseconds();
            pollfd p{frameFd_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, int(left / 1'000'000)) <= 0) Fail("no first frame within a minute");
            char buffer[64];
            const ssize_t n = read(frameFd_, buffer, sizeof buffer);
            if (n <= 0) Fail("the program ended before its first frame");
            text.append(buffer, std::size_t(n));
        }
        return (std::stoll(text) - startedAt_) / 1e6;
    }

    pid_t pid() const { return pid_; }

private:
    static constexpr int kProbeFd = 3;

    std::vector<std::string> Environment(const Options& options, const Launch& launch) const {
        static const char* const dropped[] = {"LD_PRELOAD",
                                              "QT_QPA_PLATFORM",
                                              "QM_FIRST_FRAME_FD",
                                              "XDG_RUNTIME_DIR",
                                              "DBUS_SESSION_BUS_ADDRESS",
                                              "FAKETIME",
                                              "NO_FAKE_STAT",
                                              "FAKETIME_DONT_FAKE_MONOTONIC"};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (std::find(std::begin(dropped), std::end(dropped), name) == std::end(dropped))
                env.push_back(entry);
        }
        std::string preload = options.probe.string();
        if (launch.schoolDay) {
            preload = options.faketime.string() + ":" + preload;
            env.push_back("FAKETIME=@" + options.at);
            // Faked file times would make fontconfig rebuild its cache; the monotonic clock stays true, so
            // that the timers and the probe count real time.
            env.push_back("NO_FAKE_STAT=1");
            env.push_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
        }
        env.push_back("LD_PRELOAD=" + preload);
        env.push_back("QT_QPA_PLATFORM=" + launch.platform);
        env.push_back("QM_FIRST_FRAME_FD=" + std::to_string(kProbeFd));
        env.push_back("XDG_RUNTIME_DIR=" + folder_.runtime().string());
        // A desktop session names its bus: neither program forks a helper to start one at its first
        // showing (the bus named is not there, so neither talks to one either).
        env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder_.runtime().string() + "/bus");
        return env;
    }

    // A school year around the measured day, its holidays elsewhere: the day is a school day whatever
    // the first run's calendar would give.
    static void WriteSchoolYear(const fs::path& program) {
        std::ofstream file(program / "param.txt", std::ios::binary);
        for (const char* date : {"01.09.2026", "31.05.2027", "26.10.2026", "01.11.2026", "28.12.2026",
                                 "10.01.2027", "22.03.2027", "28.03.2027"}) {
            file << date << "\r\n";
        }
        file << "\r\n";
    }

    FreshFolder folder_;
    pid_t pid_ = -1;
    int frameFd_ = -1;
    long long startedAt_ = 0;
};

struct Memory {
    double rss = 0, pss = 0, priv = 0, anonymous = 0;  // kB
};

Memory ReadMemory(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    Memory m;
    std::string line;
    while (std::getline(rollup, line)) {
        std::istringstream fields(line);
        std::string name;
        double kb = 0;
        if (!(fields >> name >> kb)) continue;  // the first line names the mappings
        if (name == "Rss:") m.rss = kb;
        if (name == "Pss:") m.pss = kb;
        if (name == "Private_Clean:" || name == "Private_Dirty:") m.priv += kb;
        if (name == "Anonymous:") m.anonymous = kb;
    }
    if (m.rss == 0) Fail("cannot read the memory of process " + std::to_string(pid));
    return m;
}

// CPU time of every thread in nanoseconds and the wake-ups (context switches) of every thread.
struct Activity {
    double cpuNs = 0;
    double switches = 0;
};

Activity ReadActivity(pid_t pid) {
    Activity a;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : fs::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) a.cpuNs += ns;
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                a.switches += std::stod(line.substr(line.find(':') + 1));
            }
        }
    }
    return a;
}

struct StartupRun {
    double ms = 0;
    double cpuMs = 0;  // of every thread, to the first frame: less moved by a busy machine than the wall time
    Memory memory;
};

StartupRun MeasureStartup(const Options& options, const fs::path& tempRoot, const Variant* qm,
                          const std::string& platform) {
    Running running(options, tempRoot, {qm, platform, false});
    StartupRun run;
    run.ms = running.WaitForFirstFrame();
    run.cpuMs = ReadActivity(running.pid()).cpuNs / 1e6;
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    run.memory = ReadMemory(running.pid());
    return run;
}

struct Series {
    std::vector<double> ms, cpuMs, rss, pss, priv, anonymous;
    void Add(const StartupRun& r) {
        ms.push_back(r.ms);
        cpuMs.push_back(r.cpuMs);
        rss.push_back(r.memory.rss);
        pss.push_back(r.memory.pss);
        priv.push_back(r.memory.priv);
        anonymous.push_back(r.memory.anonymous);
    }
};

// The runs of one platform: the empty window's and each variant's, in the same rounds.
struct PlatformFigures {
    Series empty;
    std::vector<Series> qm;
};

PlatformFigures MeasurePlatform(const Options& options, const fs::path& tempRoot,
                                const std::string& platform) {
    PlatformFigures figures;
    figures.qm.resize(options.variants.size());
    const int programs = int(options.variants.size()) + 1;
    for (int i = 0; i < options.warmup + options.runs; ++i) {
        // Each round starts every program once; the order turns from round to round, so that none
        // always comes first.
        std::string line = "  " + platform + " round " + std::to_string(i - options.warmup + 1) + ":";
        for (int k = 0; k < programs; ++k) {
            const int which = (i + k) % programs;  // programs - 1 is the empty window
            const Variant* qm = which < programs - 1 ? &options.variants[std::size_t(which)] : nullptr;
            const StartupRun run = MeasureStartup(options, tempRoot, qm, platform);
            if (i < options.warmup) continue;
            (qm ? figures.qm[std::size_t(which)] : figures.empty).Add(run);
            line += " " + (qm ? qm->name : std::string("empty")) + " " + std::to_string(int(run.ms)) + " ms";
        }
        if (i >= options.warmup) std::fprintf(stderr, "%s\n", line.c_str());
    }
    return figures;
}

struct IdleFigures {
    std::vector<double> cpuPerHour, wakeUps;  // seconds, per second; the variants, then the empty window
};

IdleFigures MeasureIdle(const Options& options, const fs::path& tempRoot) {
    // Each program idles alone, one after the other, as a user's one qm does: copies of qm started
    // together tick at the same instants and slow each other's wake-ups.
    IdleFigures f;
    const int programs = int(options.variants.size()) + 1;  // the last is the empty window
    for (int k = 0; k < programs; ++k) {
        const Variant* qm = k < programs - 1 ? &options.variants[std::size_t(k)] : nullptr;
        Running running(options, tempRoot, Launch{qm, "xcb", true});
        running.WaitForFirstFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(options.settleMs, 3000)));
        const Activity before = ReadActivity(running.pid());
        const long long from = MonotonicNanoseconds();
        std::this_thread::sleep_for(std::chrono::seconds(options.idleSeconds));
        const Activity after = ReadActivity(running.pid());
        const double seconds = (MonotonicNanoseconds() - from) / 1e9;
        f.cpuPerHour.push_back((after.cpuNs - before.cpuNs) / 1e9 * 3600 / seconds);
        f.wakeUps.push_back((after.switches - before.switches) / seconds);
    }
    return f;
}

// One line of the table: today's figures beside the first ones.
struct Row {
    std::string what;
    std::string qm, empty, ratio;
    std::string firstQm, firstEmpty, firstRatio;
};

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Ratio(double qm, double empty) {
    return empty > 0 ? Format("%.2f", qm / empty) : std::string();
}

void PrintTable(const std::string& name, const std::vector<Row>& rows, int runs) {
    std::printf("\n%s: medians of %d paired runs, a fresh program folder each, beside the first figures\n\n",
                name.c_str(), runs);
    std::printf("| what | %s | an empty Qt 6 window | ratio | first: qm | empty | ratio |\n", name.c_str());
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", r.what.c_str(), r.qm.c_str(), r.empty.c_str(),
                    r.ratio.c_str(), r.firstQm.c_str(), r.firstEmpty.c_str(), r.firstRatio.c_str());
    }
}

std::string Megabytes(double kb) {
    return Format("%.1f MB", kb / 1024);
}

Options Parse(int argc, char** argv) {
    Options o;
    if (const char* runs = std::getenv("QM_BENCH_RUNS")) o.runs = std::atoi(runs);
    if (const char* idle = std::getenv("QM_BENCH_IDLE_SECONDS")) o.idleSeconds = std::atoi(idle);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--program-folder") {
            o.variants.push_back({"qm", value()});
        } else if (arg == "--variant") {
            const std::string v = value();
            const auto eq = v.find('=');
            if (eq == std::string::npos) Fail("--variant needs NAME=FOLDER");
            o.variants.push_back({v.substr(0, eq), v.substr(eq + 1)});
        } else if (arg == "--empty") {
            o.empty = value();
        } else if (arg == "--probe") {
            o.probe = value();
        } else if (arg == "--faketime") {
            o.faketime = value();
        } else if (arg == "--runs") {
            o.runs = std::stoi(value());
        } else if (arg == "--warmup") {
            o.warmup = std::stoi(value());
        } else if (arg == "--settle-ms") {
            o.settleMs = std::stoi(value());
        } else if (arg == "--idle-seconds") {
            o.idleSeconds = std::stoi(value());
        } else if (arg == "--at") {
            o.at = value();
        } else if (arg == "--no-xvfb") {
            o.xvfb = false;
        } else if (arg == "--no-offscreen") {
            o.offscreen = false;
        } else if (arg == "--no-idle") {
            o.idle = false;
        } else {
            Fail("unknown argument " + arg);
        }
    }
    if (o.runs < 1) Fail("--runs must be at least 1");
    if (o.variants.empty()) Fail("name a program folder (--program-folder or --variant)");
    for (const Variant& v : o.variants) {
        if (!fs::is_regular_file(v.folder / "qm")) Fail("no qm in " + v.folder.string());
    }
    if (!fs::is_regular_file(o.empty)) Fail("no empty window program at " + o.empty.string());
    if (!fs::is_regular_file(o.probe)) Fail("no first-frame probe at " + o.probe.string());
    if (o.idle && !fs::is_regular_file(o.faketime)) Fail("no libfaketime at " + o.faketime.string());
    if ((o.xvfb || o.idle) && !std::getenv("DISPLAY")) Fail("the Xvfb runs need DISPLAY");
    o.probe = fs::absolute(o.probe);
    o.faketime = o.faketime.empty() ? o.faketime : fs::absolute(o.faketime);
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    std::string root = (fs::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (!mkdtemp(root.data())) Fail("cannot make a temporary folder");
    const fs::path tempRoot = root;

    std::optional<PlatformFigures> xcb, offscreen;
    std::optional<IdleFigures> idle;
    if (options.xvfb) xcb = MeasurePlatform(options, tempRoot, "xcb");
    if (options.offscreen) offscreen = MeasurePlatform(options, tempRoot, "offscreen");
    if (options.idle) {
        std::fprintf(stderr, "  idling each program alone for %d s from %s ...\n", options.idleSeconds,
                     options.at.c_str());
        idle = MeasureIdle(options, tempRoot);
    }

    for (std::size_t v = 0; v < options.variants.size(); ++v) {
        auto startupRow = [v](const std::string& what, const PlatformFigures& f, const char* q, const char* e,
                              const char* r) {
            const double qm = Median(f.qm[v].ms), empty = Median(f.empty.ms);
            return Row{what, Format("%.0f ms", qm), Format("%.0f ms", empty), Ratio(qm, empty), q, e, r};
        };
        auto cpuRow = [v](const std::string& what, const PlatformFigures& f) {
            const double qm = Median(f.qm[v].cpuMs), empty = Median(f.empty.cpuMs);
            return Row{what, Format("%.0f ms", qm), Format("%.0f ms", empty), Ratio(qm, empty), "", "", ""};
        };
        auto memoryRow = [](const std::string& what, const std::vector<double>& qmKb,
                            const std::vector<double>& emptyKb, const char* q, const char* e, const char* r) {
            const double qm = Median(qmKb), empty = Median(emptyKb);
            return Row{what, Megabytes(qm), Megabytes(empty), Ratio(qm, empty), q, e, r};
        };
        std::vector<Row> rows;
        if (xcb) {
            rows.push_back(
                startupRow("process start to the first frame flushed to the screen, real X server (Xvfb)",
                           *xcb, "102 ms", "57 ms", "1.80"));
        }
        if (offscreen) {
            rows.push_back(startupRow("the same, offscreen", *offscreen, "70 ms", "21 ms", "3.30"));
        }
        if (xcb) rows.push_back(cpuRow("CPU time of the start to the first frame, Xvfb", *xcb));
        if (offscreen)
            rows.push_back(cpuRow("CPU time of the start to the first frame, offscreen", *offscreen));
        if (xcb) {
            const Series& qm = xcb->qm[v];
            rows.push_back(memoryRow("resident memory after start-up settles, Xvfb", qm.rss, xcb->empty.rss,
                                     "42.0 MB", "24.9 MB", "1.68"));
            rows.push_back(memoryRow("proportional memory (PSS), Xvfb", qm.pss, xcb->empty.pss, "", "", ""));
            rows.push_back(memoryRow(
                "private memory (clean and dirty: shared libraries no other process maps count here), Xvfb",
                qm.priv, xcb->empty.priv, "", "", ""));
            rows.push_back(memoryRow("private (anonymous) memory", qm.anonymous, xcb->empty.anonymous,
                                     "9.2 MB", "2.4 MB", "3.86"));
        }
        if (offscreen) {
            const Series& qm = offscreen->qm[v];
            rows.push_back(memoryRow("resident memory, offscreen", qm.rss, offscreen->empty.rss, "", "", ""));
            rows.push_back(memoryRow("private (anonymous) memory, offscreen", qm.anonymous,
                                     offscreen->empty.anonymous, "", "", ""));
        }
        if (idle) {
            rows.push_back(Row{"CPU time of one hour idling on a school day, Xvfb (from " +
                                   std::to_string(options.idleSeconds) + " s during a lesson)",
                               Format("%.2f s", idle->cpuPerHour[v]),
                               Format("%.2f s", idle->cpuPerHour.back()), "", "4.2 s", "0 s", ""});
            rows.push_back(Row{"wake-ups per second while idle", Format("%.2f", idle->wakeUps[v]),
                               Format("%.2f", idle->wakeUps.back()), "", "4.3", "0", ""});
        }
        PrintTable(options.variants[v].name, rows, options.runs);
    }
    std::error_code ignored;
    fs::remove_all(tempRoot, ignored);
    return 0;
}
