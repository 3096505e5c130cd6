// Running a built program from a test through the shell: its output and exit
// status (-1 when a signal ended it). The command's own redirections decide
// which streams are captured.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace dk::test {

struct CommandRun {
  int exit = -1;
  std::string out;
  bool Has(const std::string& s) const { return out.find(s) != std::string::npos; }
};

inline CommandRun RunCommand(const std::string& cmd) {
  CommandRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  int status = pclose(p);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A program of this build (the game, the bot's demo binary).
inline std::string BuiltProgram(const char* name = "dessert-kitchen") {
  return std::string(DK_BIN_DIR) + "/" + name;
}

}  // namespace dk::test
