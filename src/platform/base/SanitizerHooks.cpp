// The sanitizer build's settings for what system libraries do. They live in
// the engine, which every program links whole, because the sanitizer reads
// them from the program at start-up: in the desktop backend, a module the
// game loads only when it opens a window, they would never be seen.

// The runtime looks these reserved names up, so they must be spelt so.
// NOLINTBEGIN(bugprone-reserved-identifier)

// Leak-checked builds: memory the GL driver (shader JIT caches and the like)
// and the desktop bus keep to themselves is theirs, not a leak of the game's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:"
         "libdbus\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
// The sanitizer's record of dynamic TLS goes stale once the GL driver has
// loaded and unloaded its modules, and the leak check at exit then crashes
// reading it; the game keeps nothing of its own in dynamic TLS.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

// NOLINTEND(bugprone-reserved-identifier)
