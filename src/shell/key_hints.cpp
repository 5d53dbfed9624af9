/*
 * Spells two hint lines for each HintSet from the current key and pad assignments, then draws them
 * centred in the small font. formatKeyHints builds a long and a short wording for a line, and pick
 * keeps the long one when it fits the picture's width. Title-like sets first get a shared
 * move/select line and an Escape line, and the switch then overwrites whichever line a set
 * changes. drawKeyHints raises the lines for Replay and Demo, where the bomb stock sits at the
 * foot.
 */
#include "shell/key_hints.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/input.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

// The small font's advance and the widest line the 480-wide picture takes.
constexpr int kSmallAdvance = 11;
// 480 / 11 is 43, minus one gives 42 characters, i.e. 462 pixels at most.
constexpr int kMaxChars = 480 / kSmallAdvance - 1;
constexpr int kFirstLineY = 604, kSecondLineY = 620;
// While a run plays back, the foot of the field holds the bomb stock, so the
// hints stand one line higher.
constexpr int kPlaybackLift = 18;

// Only the low byte of a stored code names the key; a code with no label shows "?".
const char* nameOf(int32_t code) {
  const char* label = keyName(code & 0xFF);
  return label ? label : "?";
}

// The key the player holds for a logical direction: the direction keys are
// folded into the pad counters, and the control mode picks the counter.
const char* directionKey(int direction) {
  // The key shown is the first assignment, tested up, down, left, right, whose pad counter equals
  // the one this direction maps to; "?" when none matches.
  const int pad = logicalPadIndex(direction);
  if (pad == gPadConfig.up) return nameOf(gKeyConfig.up);
  if (pad == gPadConfig.down) return nameOf(gKeyConfig.down);
  if (pad == gPadConfig.left) return nameOf(gKeyConfig.left);
  if (pad == gPadConfig.right) return nameOf(gKeyConfig.right);
  return "?";
}

// The longer wording when it fits, else the shorter one.
void pick(char* out, const char* longer, const char* shorter) {
  // Only the longer wording's length is tested, so the shorter one is used even if it too is long;
  // the copy is cut to kHintLineSize - 1 (63) characters and always terminated.
  const char* chosen = std::strlen(longer) <= static_cast<size_t>(kMaxChars) ? longer : shorter;
  const size_t n = std::min(std::strlen(chosen), static_cast<size_t>(kHintLineSize - 1));
  std::memcpy(out, chosen, n);
  out[n] = '\0';
}

}  // namespace

void formatKeyHints(HintSet set, char* line1, char* line2) {
  // Both start empty, so a set the code below never fills (line1 of Demo, List) comes back empty
  // and is not drawn.
  line1[0] = line2[0] = '\0';
  const char* up = directionKey(kDirUp);
  const char* down = directionKey(kDirDown);
  const char* shot = nameOf(gKeyConfig.shot);
  const char* bomb = nameOf(gKeyConfig.bomb);
  const char* reset = nameOf(gKeyConfig.reset);
  const char* pause = nameOf(gKeyConfig.pause);
  char a[96], b[96];

  // a and b keep this move/select pair for Pause, which picks it before overwriting the buffers
  // with its own line-two wordings.
  std::snprintf(a, sizeof a, "MOVE: %s %s   SELECT: %s/RETURN", up, down, shot);
  std::snprintf(b, sizeof b, "%s %s  %s/RETURN", up, down, shot);
  const bool titleLike = set == HintSet::Title || set == HintSet::TitleValues || set == HintSet::KeyConfig ||
                         set == HintSet::PadConfig;
  // TitleValues, KeyConfig and PadConfig then replace line1 in the switch but keep this Escape
  // line.
  if (titleLike) {
    pick(line1, a, b);
    pick(line2, "ESCAPE: QUIT THE GAME", "ESCAPE: QUIT");
  }
  switch (set) {
    case HintSet::TitleValues:
      std::snprintf(a, sizeof a, "MOVE: %s %s   CHANGE: %s %s   SELECT: %s/RETURN", up, down,
                    directionKey(kDirLeft), directionKey(kDirRight), shot);
      std::snprintf(b, sizeof b, "CHANGE: %s %s   SELECT: %s/RETURN", directionKey(kDirLeft),
                    directionKey(kDirRight), shot);
      pick(line1, a, b);
      break;
    case HintSet::KeyConfig:
      pick(line1, "ARROWS: MOVE   PRESS A KEY TO ASSIGN IT", "PRESS A KEY TO ASSIGN IT");
      break;
    case HintSet::PadConfig:
      pick(line1, "PRESS A PAD BUTTON TO ASSIGN IT", "PRESS A PAD BUTTON");
      break;
    case HintSet::List:
      std::snprintf(a, sizeof a, "%s/RETURN: CHOOSE   %s/ESCAPE/%s: BACK", shot, bomb, reset);
      std::snprintf(b, sizeof b, "%s: CHOOSE   ESCAPE: BACK", shot);
      pick(line2, a, b);
      break;
    case HintSet::Pause:
      pick(line1, a, b);
      std::snprintf(a, sizeof a, "%s/ESCAPE: BACK TO THE GAME", pause);
      std::snprintf(b, sizeof b, "%s/ESCAPE: RESUME", pause);
      pick(line2, a, b);
      break;
    case HintSet::EndScreen:
      std::snprintf(a, sizeof a, "MOVE: %s %s   SELECT: %s/%s/RETURN", up, down, shot, bomb);
      std::snprintf(b, sizeof b, "SELECT: %s/RETURN", shot);
      pick(line1, a, b);
      std::snprintf(a, sizeof a, "ESCAPE/%s: BACK TO THE TITLE", reset);
      pick(line2, a, "ESCAPE: TITLE");
      break;
    case HintSet::Replay:
      pick(line1, "REPLAY", "REPLAY");
      std::snprintf(a, sizeof a, "HOLD %s: FAST FORWARD   %s/%s: STOP", shot, bomb, reset);
      std::snprintf(b, sizeof b, "HOLD %s: FAST   %s: STOP", shot, bomb);
      pick(line2, a, b);
      break;
    case HintSet::Demo:
      pick(line2, "PRESS ANY KEY", "PRESS ANY KEY");
      break;
    default:
      break;
  }
}

void drawCentredSmallText(int y, const char* text) {
  // Width is characters times the advance, e.g. "REPLAY" is 6 * 11 = 66 wide, drawn from x 240 -
  // 33 = 207.
  const int width = static_cast<int>(std::strlen(text)) * kSmallAdvance;
  drawSmallText(240 - width / 2, y, text);
}

void drawKeyHints(HintSet set) {
  char line1[kHintLineSize], line2[kHintLineSize];
  formatKeyHints(set, line1, line2);
  // Playback sets move both lines up by kPlaybackLift; other sets draw at 604 and 620.
  const int lift = set == HintSet::Replay || set == HintSet::Demo ? kPlaybackLift : 0;
  if (line1[0]) drawCentredSmallText(kFirstLineY - lift, line1);
  if (line2[0]) drawCentredSmallText(kSecondLineY - lift, line2);
}

}  // namespace qx
