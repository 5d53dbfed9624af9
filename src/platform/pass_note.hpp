// A measuring hook: the frame names each of its passes (far layers, a
// shadow pass, the HUD, ...) before drawing it, and a render benchmark that
// listens counts pixels and time against those names. Nobody listens in
// play, where a note costs one test.
#pragma once

namespace qx {

using PassListener = void (*)(const char* name);

extern PassListener gPassListener;

inline void setPassListener(PassListener listener) { gPassListener = listener; }

// name must outlive the listener's use of it: a string literal.
inline void notePass(const char* name) {
  if (gPassListener) gPassListener(name);
}

}  // namespace qx
