/*
 * Runs the program under test as a child process and hands back its exit status and what it wrote.
 * runProgram() sends both outputs to files, while runProgramOnTerminal() gives it a
 * pseudo-terminal for its error output. startProgram() and waitProgram() are the two halves of a
 * plain run, for tests that need to act while the program is going; a started pid should be waited
 * for once.
 */
#include "support/Run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace cr::test {

namespace {
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
}  // namespace

std::vector<std::string> RunResult::outLines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The process id in the folder name keeps test processes running side by side apart; within one
// process, the same name overwrites the earlier file. The temporary stream closes at the end of
// its statement, so the text is written before the path is returned.
std::string tempFile(const std::string& name, const std::string& text) {
  auto dir = std::filesystem::temp_directory_path() / ("chakra-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / name).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

namespace {
// The program runs on the tests' assets, wherever it was built (a sanitizer build has none beside
// it, and says so); an --assets among `args`, coming later, wins.
std::vector<std::string> commandLine(const std::vector<std::string>& args) {
  std::vector<std::string> all = {CHAKRA_EXE, "--assets", CHAKRA_ASSETS_DIR};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

// Destroys fa whether or not the start succeeds, so callers set it up anew each time. A failed
// start gives -1, which waitProgram() passes on as its own -1.
int spawn(std::vector<std::string> all, posix_spawn_file_actions_t& fa) {
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, CHAKRA_EXE, &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return err == 0 ? pid : -1;
}
}  // namespace

int startProgram(const std::vector<std::string>& args, const std::string& outPath,
                 const std::string& errPath) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  return spawn(commandLine(args), fa);
}

int waitProgram(int pid) {
  int st = 0;
  // Zero and negative pids are turned away because waitpid() would take them to mean a group of
  // children or any child.
  if (pid <= 0 || waitpid(pid, &st, 0) != pid) return -1;
  // An exit code comes back as it is; death by a signal follows the shell's habit, so signal 9
  // gives 137.
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

RunResult runProgram(const std::vector<std::string>& args) {
  RunResult r;
  const std::string outPath = tempFile("stdout.txt", ""), errPath = tempFile("stderr.txt", "");
  r.status = waitProgram(startProgram(args, outPath, errPath));
  r.out = slurp(outPath);
  r.err = slurp(errPath);
  return r;
}

RunResult runProgramOnTerminal(const std::vector<std::string>& args) {
  RunResult r;
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return r;
  const std::string outPath = tempFile("stdout.txt", "");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  // Only the error output is a terminal; standard output still goes to a file and is read back at
  // the end.
  posix_spawn_file_actions_addopen(&fa, 2, ptsname(master), O_RDWR | O_NOCTTY, 0);
  const int pid = spawn(commandLine(args), fa);
  // Read until the program has gone and its side of the terminal is closed (EIO).
  char buf[4096];
  // Reading comes before waiting: a child that filled the terminal's buffer would block, and
  // waitProgram() would never return.
  for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) r.err.append(buf, static_cast<size_t>(n));
  close(master);
  r.status = waitProgram(pid);
  r.out = slurp(outPath);
  return r;
}

}  // namespace cr::test
