// The debug log: every line is kept with the frame it was written in, so that
// tests and the bot can assert on the game's own log texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dk {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogEntry {
  int frame;
  LogLevel level;
  std::string text;
};

class Log {
 public:
  Log() = default;
  ~Log();  // a log that goes stops being current
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  static Log& Current();  // the running host's log (or a process default)
  void MakeCurrent();

  void Write(LogLevel level, std::string text);
  const std::vector<LogEntry>& Entries() const { return entries_; }
  // True when some line (at Info or above, or any level with debug) equals `text`.
  bool Contains(std::string_view text) const;
  bool ContainsSubstring(std::string_view text) const;
  int Count(std::string_view text) const;
  // Index of the first entry with this text at or after `from`, or -1.
  int FindFrom(std::string_view text, size_t from) const;
  void Clear() { entries_.clear(); }

  int frame = 0;
  // Lines at or above this level are printed (stdout for Info and below, stderr above).
  LogLevel echoLevel = LogLevel::Warn;
  bool echo = true;
  std::function<void(const LogEntry&)> onWrite;

 private:
  std::vector<LogEntry> entries_;
};

void LogDebug(std::string text);
void LogInfo(std::string text);  // the game's debug-log lines
void LogWarn(std::string text);  // bad content: logged, then a safe fallback
void LogError(std::string text);

}  // namespace dk
