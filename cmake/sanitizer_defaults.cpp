// The sanitizers' defaults, built into every program of the sanitized build. A user's ASAN_OPTIONS adds to them.

// GCC 12's runtime takes some blocks of thread-local storage that a library loaded later asks for (the GL driver's)
// for blocks of a glibc older than 2.25, by where they lie in their page, and reads the two words before them as an
// address and a length. The leak checker then dies at exit, in one build folder and not in another, as where the heap
// lies follows the program's path and arguments. GCC 14 and LLVM 17 mended it: this line can go with a compiler of
// those.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
