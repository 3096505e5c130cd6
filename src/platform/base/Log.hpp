// The debug log: the lines of this run are kept with the frame they were
// written in, so that tests and the bot can assert on the game's own log
// texts. Only the last kMaxLines are kept, so a long run stays small; every
// line written has a number, and counting a text costs one look-up per line
// written, never a scan of the run.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dk {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogEntry {
  int frame;
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static constexpr size_t kMaxLines = 20000;

  Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  static Log& Current();  // the running host's log; asserts that one runs

  void Write(LogLevel level, std::string text);
  // The kept lines, oldest first (the last kMaxLines of the run).
  const std::deque<LogEntry>& Entries() const { return entries_; }
  // Lines written so far, kept or not; line n (from 0) is Line(n) while kept.
  uint64_t Written() const { return written_; }
  const LogEntry* Line(uint64_t n) const;
  // True when some kept line equals `text` (any level).
  bool Contains(std::string_view text) const;
  bool ContainsSubstring(std::string_view text) const;
  // Lines equal to `text`: the kept ones when first asked, then every one
  // written after, dropped or not. Cheap to ask every frame.
  int Count(std::string_view text) const;
  // Index into Entries() of the first line with this text at or after `from`, or -1.
  int FindFrom(std::string_view text, size_t from) const;
  void Clear();

  int frame = 0;
  // Lines at or above this level are printed (stdout for Info and below, stderr above).
  LogLevel echoLevel = LogLevel::Warn;
  bool echo = true;
  std::function<void(const LogEntry&)> onWrite;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::deque<LogEntry> entries_;
  uint64_t written_ = 0;
  mutable std::unordered_map<std::string, int, Hash, std::equal_to<>> tallies_;
};

void LogDebug(std::string text);
void LogInfo(std::string text);  // the game's debug-log lines
void LogWarn(std::string text);  // bad content: logged, then a safe fallback
void LogError(std::string text);

}  // namespace dk
