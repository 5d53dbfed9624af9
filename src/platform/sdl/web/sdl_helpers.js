// Helpers of emscripten's that SDL2's browser code calls but, built from
// its own sources rather than as an emscripten port, does not pull in:
// naming them as dependencies of one function the game calls brings them in.
mergeInto(LibraryManager.library, {
  qx_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  qx_sdl_helpers: function() {},
});
