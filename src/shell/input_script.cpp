/*
 * Turns a script's text into one input byte per frame. Each line loses its '#' comment, its first
 * word is read as a frame count, and the remaining words are OR'd into one bits value that is
 * appended count times. Blank and comment-only lines are skipped. The first bad count, unknown
 * word or overflow past the replay stream's size stops parsing with a message naming the line.
 */
#include "shell/input_script.hpp"

#include <cstdlib>
#include <sstream>

#include "shell/input.hpp"

namespace qx {

namespace {

// Longer than any stream could hold; a script past it is a mistake.
constexpr int64_t kMaxScriptFrames = kReplayStreamSize;

// "-" adds nothing and '+' is skipped, so "S+B" and "SB" give the same bits. Letters OR in, so a
// repeated letter is harmless, and any other character rejects the word.
bool bitsOf(const std::string& word, uint8_t* bits) {
  if (word == "-") return true;
  for (char c : word) {
    switch (c) {
      case 'L': *bits |= kInLeft; break;
      case 'U': *bits |= kInUp; break;
      case 'R': *bits |= kInRight; break;
      case 'D': *bits |= kInDown; break;
      case 'S': *bits |= kInShot; break;
      case 'B': *bits |= kInBomb; break;
      case '+': break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool parseInputScript(const std::string& text, InputScript* out, std::string* error) {
  // Cleared first, so after a failure out holds only the frames of the lines before the bad one.
  out->frames.clear();
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string count;
    if (!(words >> count)) continue;
    char* end = nullptr;
    // The whole word must be digits: "10x" stops short of its end, and "0" or "-3" fail the n <= 0
    // test.
    const long long n = std::strtoll(count.c_str(), &end, 10);
    if (*end != '\0' || n <= 0) {
      *error = "line " + std::to_string(lineNo) + ": frame count must be a positive number";
      return false;
    }
    uint8_t bits = 0;
    std::string word;
    while (words >> word)
      if (!bitsOf(word, &bits)) {
        *error = "line " + std::to_string(lineNo) + ": unknown input '" + word + "'";
        return false;
      }
    // Checked before inserting, e.g. 511990 frames so far plus "20 S" gives 512010 > 512000 and
    // fails.
    if (static_cast<int64_t>(out->frames.size()) + n > kMaxScriptFrames) {
      *error = "line " + std::to_string(lineNo) + ": script longer than a replay can hold";
      return false;
    }
    out->frames.insert(out->frames.end(), static_cast<size_t>(n), bits);
  }
  return true;
}

}  // namespace qx
