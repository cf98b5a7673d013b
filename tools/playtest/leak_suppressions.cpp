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
