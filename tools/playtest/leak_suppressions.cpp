/// The font and graphics libraries keep caches until the process ends, in ways that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libEGL\nleak:_dri.so\n";
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics drivers loaded: once one is gone, all that it had cached looks leaked, by nobody.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer's own record of the blocks that __tls_get_addr hands out goes wrong on this C library: at random, the
/// record of one of a graphics driver's blocks holds a garbage range, and the leak check at exit crashes reading it.
/// Those blocks are the drivers' own; the game's thread-locals are static TLS, which the leak checker still reads.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
